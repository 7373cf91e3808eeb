/*
 * Checks the commands that use a thing up, put it on, look through it or build on it: which things
 * the menus offer, what is left afterwards and how much time it took. The player starts with empty
 * hands, so each test lists everything it needs. The results are read as text from pack, hands,
 * worn and ground, where the order and the grouping into stacks count as much as the names.
 */
#include "play/empty_handed.h"

using testing::HasSubstr;

namespace {

constexpr int telescope = 2;

class UsingThings : public EmptyHanded {
protected:
    static Target blade() { return rerollUntilNamed(makeMachinePart(), "a buzzsaw blade"); }
};

TEST_F(UsingThings, WithNothingAtHandEveryCommandSaysSoAndTakesNoTime) {
    const std::pair<const char*, const char*> answers[] = {
        {"a", "You have nothing to apply."},     {"W", "You have nothing to wear."},
        {"e", "You have nothing to eat."},       {"q", "You have nothing to quaff."},
        {"r", "You have nothing to read."},      {"B", "You are not carrying anything."},
        {";", "You are not carrying anything."}, {":", "You are not carrying anything."},
        {"w", "You are not carrying anything."}, {"x", "You are not wielding anything."},
        {"T", "You have nothing to take off."},  {"d", "You are not carrying anything."},
        {"D", "You are not carrying anything."},
    };
    // Compared once at the very end, so it covers the refusals with an empty pack as well as those
    // after the apple is given.
    const GameTime before = currentTime();
    for (const auto& [key, answer] : answers) EXPECT_EQ(play(key), answer) << key;

    // With something in the pack the general answer no longer applies, and each command has to say
    // what it lacks.
    give(apple());
    EXPECT_EQ(play("B"), "You have nothing to build with.");
    EXPECT_EQ(play(";"), "You have nothing to load.");
    EXPECT_EQ(play(":"), "You have nothing to unload.");
    EXPECT_EQ(currentTime(), before);
}

TEST_F(UsingThings, FoodIsOfferedFromTheGroundThenTheHandsThenThePack) {
    put(apple());
    equip(msg_wield, apple());
    give(apple());

    play("e");
    // The other rows are found from the apple on the ground: the title is just above it, the one
    // in the hand just below, and the one in the pack, which names no place, comes last.
    const int top = terminal.find("an apple (on ground)").y;
    EXPECT_THAT(terminal.row(top - 1), HasSubstr("Eat"));
    EXPECT_THAT(terminal.row(top + 1), HasSubstr("an apple (primary weapon)"));
    EXPECT_THAT(terminal.row(top + 2), testing::AllOf(HasSubstr("an apple"), testing::Not(HasSubstr("an apple ("))));
    EXPECT_EQ(timeOf("\033"), 0);

    // Each "e\r" takes the top row, so the three apples go in the order in which they were
    // offered.
    EXPECT_THAT(play("e\r"), HasSubstr("You eat the apple."));
    EXPECT_EQ(ground(), "");
    EXPECT_EQ(timeOf("e\r"), turnTime());
    EXPECT_EQ(hands(), "- | -");
    play("e\r");
    EXPECT_EQ(pack(), "");
}

TEST_F(UsingThings, OneBottleOfAStackIsDrunkAndKept) {
    give(stackOf(3, containing(vial(), makeFluid(Material::water))));
    EXPECT_THAT(play("q\r"), HasSubstr("tastes refreshing."));
    // One vial leaves the stack before it is drunk. Being empty it no longer matches the other
    // two, so it is listed by itself.
    EXPECT_EQ(pack(), "2 vials of water | an empty vial");
}

TEST_F(UsingThings, ABookIsRead) {
    give(makeBook());
    play("r");
    EXPECT_SHOWN("Read");
    EXPECT_NE(play("\r"), "");
}

TEST_F(UsingThings, ClothingIsPutOnStraightFromTheGroundAndNotOfferedAgain) {
    put(hat());
    EXPECT_EQ(timeOf("W\r"), turnTime());
    EXPECT_EQ(worn(), "a top hat");
    EXPECT_EQ(ground(), "");
    // The hat is still with the player, but what is already worn does not count as something to
    // wear.
    EXPECT_EQ(play("W"), "You have nothing to wear.");
}

TEST_F(UsingThings, AScopeIsAimedAndTakesTimeOnlyWhenSomethingIsLookedAt) {
    give(scope(telescope));
    EXPECT_THAT(play("a\r"), HasSubstr("Look at what?"));
    EXPECT_EQ(timeOf("\033"), 0);
    // The l aims at the next square and the full stop confirms it; only then does the look cost a
    // turn.
    EXPECT_EQ(timeOf("a\rl."), turnTime());
    EXPECT_EQ(pack(), "a telescope");
}

TEST_F(UsingThings, OnePieceOfAStackIsBuiltOnWithOnePartFromEitherMenu) {
    thePlayer->changeSkill(Skill::mechanics, 10);
    give(stackOf(3, sabre()));
    give(stackOf(2, blade()));

    // The first Escape leaves the choice of a part and the second the choice of a weapon. Nothing
    // may be split from the stack before a part is chosen.
    EXPECT_EQ(timeOf("B\r\033\033"), 0);
    EXPECT_EQ(pack(), "3 sabres | 2 buzzsaw blades");

    EXPECT_EQ(timeOf("B\r\r"), turnTime());
    // One sabre is taken from the three and one blade from the two. The altered sabre no longer
    // stacks with the plain ones.
    EXPECT_EQ(pack(), "2 sabres | a sabre | a buzzsaw blade");
    // Building from the inventory splits the remaining pair as well. That leaves one plain sabre
    // and two altered ones, which do not stack with each other either.
    play("i\rB\r\033");
    EXPECT_EQ(pack(), "a sabre | a sabre | a sabre");

    play("B");
    play(Key::end);
    play("\r");
    EXPECT_SHOWN("Dismantle");
    play("\r");
    // The dismantled sabre is plain again and joins the other plain one, and its blade returns to
    // the pack.
    EXPECT_EQ(pack(), "a sabre | 2 sabres | a buzzsaw blade");
}

TEST_F(UsingThings, AWieldedWeaponStaysInTheHandWhenItIsBuiltOn) {
    thePlayer->changeSkill(Skill::mechanics, 10);
    equip(msg_wield, sabre());
    give(blade());
    play("B\r\r");
    EXPECT_EQ(hands(), "a sabre | -");
    EXPECT_EQ(pack(), "");

    // The same keys now dismantle, because the only blade is in the sabre and no other part is
    // left to choose.
    play("B\r\r");
    EXPECT_EQ(pack(), "a buzzsaw blade") << "dismantling needs nothing in the pack";
}

} // namespace
