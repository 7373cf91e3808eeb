/*
 * Tests how names, verbs and lists are put into English. In a name, # marks the place of the
 * article or number and ~ the place of the plural ending. Each table gives the result for one and
 * for several, so a new rule can be checked by adding a row.
 */
#include "core/noun_phrase.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace {

enum class Noun { plain, mass, pair };

// Joins the phrases for the seven articles with bars, in the order of the loop, so that one string
// checks them all.
String inEveryArticle(const char* name, int count, Noun noun, const Possessor* owner = nullptr) {
    String phrases;
    for (Article article : {Article::definite, Article::indefinite, Article::near, Article::far, Article::possessive,
                            Article::none, Article::another}) {
        if (!phrases.isEmpty()) phrases += "|";
        phrases += nounPhrase(name, count, noun == Noun::mass, noun == Noun::pair, article, owner);
    }
    return phrases;
}

String indefinite(const String& name, int count) {
    return nounPhrase(name, count, false, false, Article::indefinite);
}

} // namespace

TEST(NounPhrase, ArticlesFollowTheNumber) {
    EXPECT_EQ(inEveryArticle("#axe~", 1, Noun::plain), "the axe|an axe|this axe|that axe|an axe|axe|another axe");
    EXPECT_EQ(inEveryArticle("#axe~", 3, Noun::plain),
              "the axes|3 axes|these axes|those axes|3 axes|axes|some other axes");
}

TEST(NounPhrase, PairsAreCountedInPairs) {
    // A pair has no ~ in its name: the word "pair" takes the ending instead.
    EXPECT_EQ(inEveryArticle("#oars", 1, Noun::pair),
              "the oars|a pair of oars|these oars|those oars|a pair of oars|oars|another pair of oars");
    EXPECT_EQ(inEveryArticle("#oars", 2, Noun::pair),
              "the pairs of oars|2 pairs of oars|these pairs of oars|those pairs of oars|2 pairs of oars|"
              "pairs of oars|some other pairs of oars");
}

TEST(NounPhrase, MassNounsTakeNeitherNumberNorEnding) {
    EXPECT_EQ(inEveryArticle("#oil", 1, Noun::mass), "the oil|oil|this oil|that oil|oil|oil|another oil");
    // The count still shows in "these", "those" and "some other", though the noun and the number
    // stay away.
    EXPECT_EQ(inEveryArticle("#oil", 5, Noun::mass), "the oil|oil|these oil|those oil|oil|oil|some other oil");
}

TEST(NounPhrase, OwnedGoodsTakeThePossessive) {
    const Possessor ike{"Ike's"};
    const Possessor speaker{"Ike's", true};
    EXPECT_EQ(inEveryArticle("#hat~", 1, Noun::plain, &ike),
              "the hat|a hat|Ike's hat|Ike's hat|Ike's hat|hat|another hat");
    // For the speaker, near and far say "my", while the possessive keeps the owner's name. The
    // definite and indefinite articles ignore the owner.
    EXPECT_EQ(inEveryArticle("#hat~", 1, Noun::plain, &speaker),
              "the hat|a hat|my hat|my hat|Ike's hat|hat|another hat");
    // With more than one, near and far fall back to the plain number, and the possessive becomes
    // "2 of".
    EXPECT_EQ(inEveryArticle("#hat~", 2, Noun::plain, &speaker),
              "the hats|2 hats|2 hats|2 hats|2 of Ike's hats|hats|some other hats");
}

// The article follows the first letter past a quotation mark, so "Old" takes "an", but +1 takes
// "a". The marks work in the middle of a text as well. Without # there is neither article nor
// number, without ~ no ending, and a ~ with no word before it stays as it is. A y becomes "ies"
// after a consonant, as in ruby, but not after a vowel, as in key.
TEST(NounPhrase, MarksAreReplacedWhereTheyStand) {
    const struct {
        const char* name;
        const char* one;
        const char* two;
    } cases[] = {
        {"#torch~", "a torch", "2 torches"},
        {"#bush~", "a bush", "2 bushes"},
        {"#glass~ of %s", "a glass of %s", "2 glasses of %s"},
        {"#box~", "a box", "2 boxes"},
        {"#bus~", "a bus", "2 buses"},
        {"#staff~", "a staff", "2 staves"},
        {"#knife~", "a knife", "2 knives"},
        {"#ruby~", "a ruby", "2 rubies"},
        {"#key~", "a key", "2 keys"},
        {"#beads", "a beads", "2 beads"},
        {"#\"Old\" gun~", "an \"Old\" gun", "2 \"Old\" guns"},
        {"#+1 axe~", "a +1 axe", "2 +1 axes"},
        {"<r#egg~>", "<ran egg>", "<r2 eggs>"},
        {"egg~", "egg", "eggs"},
        {"#~", "a ~", "2 ~"},
        {"", "", ""},
    };
    for (const auto& [name, one, two] : cases) {
        EXPECT_EQ(indefinite(name, 1), one);
        EXPECT_EQ(indefinite(name, 2), two);
    }
}

// A word of 1500 letters must come through whole.
TEST(NounPhrase, MayBeOfAnyLength) {
    const String word = std::string(1500, 'm').c_str();
    EXPECT_EQ(indefinite("#" + word + "~", 1), "a " + word);
}

// The flag is true for a plural subject, which takes the bare verb. The ending goes where ~
// stands, or at the end without one, and a # is dropped.
TEST(Conjugate, SingularSubjectGivesTheVerbItsEnding) {
    const char* cases[][3] = {{"hit", "hit", "hits"},
                              {"miss~", "miss", "misses"},
                              {"#fly~", "fly", "flies"},
                              {"bark~ at", "bark at", "barks at"},
                              {"", "", ""}};
    for (const auto& [verb, plural, singular] : cases) {
        EXPECT_EQ(conjugate(verb, true), plural);
        EXPECT_EQ(conjugate(verb, false), singular);
    }
}

TEST(ListPhrase, JoinsTheLastPartWithAnd) {
    EXPECT_EQ(listPhrase({}), "");
    EXPECT_EQ(listPhrase({"a"}), "a");
    // No comma comes before the "and".
    EXPECT_EQ(listPhrase({"a", "b", "c", "d"}), "a, b, c and d");
}
