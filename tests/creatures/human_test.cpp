#include "creatures/human.h"

#include "creatures/brain.h"
#include "objects/grammar.h"
#include "player_scene.h"
#include "support/draw_count.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class People : public PlayerScene {
protected:
    static Target meet(HumanType type, Sex sex = Sex::male) {
        const Target person = put(makeHuman(type, sex), 7, 5);
        giveBrain({.image = {}, .subject = person});
        return person;
    }

    static std::string outfitOf(const Target& person) {
        List<String> names;
        for (const Target& thing : person.as<Human>()->wornThings()) names.add(nameWithArticle(thing, Article::none));
        for (const Target& thing : person->contents()) names.add(nameWithArticle(thing, Article::none));
        return textOf(listPhrase(names));
    }
};

TEST_F(People, CarryTheOutfitOfTheirTypeAndKeepItInTheFiles) {
    const std::pair<HumanType, const char*> cases[] = {
        {HumanType::marshal, ""},
        {HumanType::undertaker, "stovepipe hat and carpentry hammer"},
        {HumanType::maverick, "shabby suit and stiletto"},
        {HumanType::redneck, "overalls and pitchfork"},
        {HumanType::shaman, "tomahawk, long bow and .*arrows"},
        {HumanType::librarian, "axe"},
    };
    for (const auto& [type, outfit] : cases) {
        const Target person = throughTheSwapFiles(makeHuman(type));
        EXPECT_THAT(outfitOf(person), MatchesRegex(outfit));
        EXPECT_THAT(labelOf(person), HasSubstr(humanTypeTable[type].name));
    }
}

TEST_F(People, OfAnyTypeAreNeverKeepers) {
    for (int draw = 0; draw < 100; ++draw) ASSERT_FALSE(makeHuman()->getVal(val_trader));
}

TEST_F(People, AreNamedByTypeUntilTheyIntroduceThemselves) {
    enter();
    const Target barmaid = meet(HumanType::bartender, Sex::female);
    // (18 + 2) hit points x 50 % x (15 + level 5) / 10 is 20, times the 5 levels from the player's to hers.
    EXPECT_EQ(labelOf(barmaid), "a 5th level barmaid (100xp)");
    EXPECT_EQ(barmaid->getName(NameForm::possessive), "a barmaid's");

    barmaid->setFlag(flag_named);
    const std::string name = textOf(barmaid->getName(NameForm::proper));
    EXPECT_EQ(labelOf(barmaid), name + ", a 5th level barmaid (100xp)");
    EXPECT_EQ(textOf(barmaid->getName(NameForm::possessive)), name + (name.ends_with('s') ? "'" : "'s"));

    barmaid->takeDamage(fatalBlow(player));
    EXPECT_EQ(labelOf(barmaid), "a cadaver");
    EXPECT_THAT(terminal.row(25), HasSubstr("Exp: 1/65 ")); // 20 + 20 + 10 + 6 + 5 + 4
}

TEST_F(People, AttackThoseOnTheOtherSideOfTheLaw) {
    enter(makeTestPlayer(ClassId::deserter));
    const Target sheriff = makeHuman(HumanType::sheriff);
    const Target bandit = makeHuman(HumanType::bandit);
    EXPECT_TRUE(sheriff->canAct(msg_isHostile));
    EXPECT_TRUE(sheriff->canPerform(msg_isHostile, bandit));
    EXPECT_FALSE(bandit->canAct(msg_isHostile));
    EXPECT_FALSE(sheriff->canPerform(msg_isHostile, makeHuman(HumanType::yokel)));
}

TEST_F(People, DrawAWeaponOnceBeforeTheyFight) {
    enter(makeTestPlayer(ClassId::deserter));
    const Target brave = meet(HumanType::brave);
    player->perform(msg_chat, brave);
    EXPECT_EQ(takeMessages(), "The brave says, \"You have made a grave error.\"");
    runFor(0);
    EXPECT_THAT(labelOf(brave.as<Human>()->primaryWeapon()), HasSubstr("tomahawk"));
    EXPECT_FALSE(brave->act(msg_wield));
}

TEST_F(People, AnswerByTypeAndMoodAndNotAtAllWhenDead) {
    enter();
    const auto talkTo = [&](const Target& person) {
        takeMessages();
        player->perform(msg_chat, person);
        return takeMessages();
    };
    EXPECT_EQ(talkTo(meet(HumanType::yokel)), "The yokel says nothing.");
    const Target librarian = meet(HumanType::librarian);
    EXPECT_EQ(talkTo(librarian), "The librarian says, \"Shh!\"");
    librarian->perform(msg_actNow, player);
    EXPECT_EQ(talkTo(librarian), "The librarian says, \"I told you: Shh!\"");
    librarian->takeDamage(fatalBlow());
    EXPECT_EQ(talkTo(librarian), "The cadaver is dead!  It says nothing.");
}

TEST_F(People, DrawTheirOneLineEvenWhenDead) {
    enter();
    const Target librarian = meet(HumanType::librarian);
    EXPECT_EQ(drawsMadeBy([&] { librarian->perform(msg_chattedTo, player); }), 1);
    librarian->takeDamage(fatalBlow());
    EXPECT_EQ(drawsMadeBy([&] { librarian->perform(msg_chattedTo, player); }), 1);
}

TEST_F(People, DoNotMutate) {
    enter();
    const Target outlaw = meet(HumanType::outlaw);
    outlaw->act(msg_mutate);
    EXPECT_EQ(takeMessages(), "A strange aura surrounds an outlaw for a moment.");
    EXPECT_EQ(outlaw->getImage(), (Image{'t', Colour::green}));
}

} // namespace
