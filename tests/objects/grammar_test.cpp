#include "objects/grammar.h"

#include "objects/messages.h"
#include "objects/stand_ins.h"

namespace {

class Grammar : public AmongStandIns {
protected:
    static void tell(const Target& subject, const char* verb, const Target& object) {
        addMessage(clause(subject, verb, object) + ".");
    }

    const Target you = person(gender_you, Person::player);
    const Target man = person(gender_male);
    const Target woman = person(gender_female);
};

} // namespace

TEST_F(Grammar, WhatWasJustNamedBecomesAPronounUntilTheMessagesAreShown) {
    tell(man, "miss", woman);
    tell(man, "hit", woman);
    tell(woman, "hit", you);
    flushMessages();
    EXPECT_EQ(terminal.row(1), "The man misses the woman.  He hits her.  She hits you.");

    // The flush ended the earlier run of names, so the woman is spelt out again before she becomes
    // "she".
    tell(you, "hit", woman);
    tell(woman, "hit", woman);
    EXPECT_EQ(takeMessages(), "You hit the woman.  She hits herself.");
}

TEST_F(Grammar, TwoOfAKindAreNeverPronouns) {
    const Target other = person(gender_male);
    tell(man, "hit", other);
    tell(other, "hit", man);
    // With two men in play "he" could mean either, so both stay nouns.
    EXPECT_EQ(takeMessages(), "The man hits another man.  The man hits another man.");
}

TEST_F(Grammar, WhatThePlayerCannotSeeHasNoName) {
    // A Spot made with false answers msg_isVisible with false, which hides whatever lies on it.
    const Target dark = make<Spot>(Point3d{}, false);
    tell(put(dark, man), "eat", put(dark, thing(Sort::apple)));
    EXPECT_EQ(takeMessages(), "Someone eats something.");

    subjectName(woman);
    tell(man, "hit", woman);
    EXPECT_EQ(takeMessages(), "Someone hits the woman.");
}

TEST_F(Grammar, AnOwnerCallsHisGoodsMine) {
    const Target apple = thing(Sort::apple);
    apple->perform(msg_setOwner, man);
    EXPECT_EQ(nameWithArticle(apple, Article::near), "this apple");
    // Ownership alone left "this apple"; the owner's name appears once flag_owned is set too.
    apple->setFlag(flag_owned);
    EXPECT_EQ(nameWithArticle(apple, Article::near), "Ike's apple");
    subjectName(man);
    EXPECT_EQ(nameWithArticle(apple, Article::near), "my apple");
}

TEST_F(Grammar, AHintIsShownOnce) {
    showHint(Hint::rest);
    showHint(Hint::rest);
    flushMessages();
    EXPECT_EQ(terminal.row(1), "Press 'R' to rest and recuperate.");
}

TEST_F(Grammar, RerollingGivesUpOnANameThatNoKindHas) {
    const Target apple = thing(Sort::apple);
    int tries = 0;
    apple.as<Thing>()->onMessage = [&](Message) { ++tries; };
    // The match ignores case and comes on the first try.
    rerollUntilNamed(apple, "AN Apple");
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(rerollUntilNamed(apple, "a pear"), apple);
    // The hopeless name costs 1000 more tries, 1 + 1000, and the apple itself is returned.
    EXPECT_EQ(tries, 1001);
}
