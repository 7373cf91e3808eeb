/*
 * Puts things on the player's square or into the pack, then plays ',' to take and 'd' or 'D' to
 * drop. Labels of pack, ground and hands show where each thing ended up, and the clock shows what
 * it cost. A lone thing is taken at once, while several bring up a menu that stays open between
 * choices. Traps, fluids and loose ground have rules of their own, which is why the glyph on the
 * square is checked as well.
 */
#include "play/empty_handed.h"
#include "screen/options.h"
#include "support/flat_world.h"
#include "world/trap.h"

using testing::HasSubstr;

namespace {

using PickingUp = EmptyHanded;
using Dropping = EmptyHanded;

TEST_F(PickingUp, ALoneThingIsTakenAtOnceAndItsLetterShownEvenWhenThatIsMarkup) {
    // The letter '>' must come out as itself in the message. The hint follows it the first time
    // only, as the apple's message shows.
    put(sabre())->setMenuKey('>');
    helpHints[Hint::inventory] = true;
    EXPECT_THAT(play(","), testing::MatchesRegex("> - .*sabre\\. +Press 'i' to view your inventory\\."));
    EXPECT_EQ(pack(), "a sabre");

    put(apple())->setMenuKey('a');
    EXPECT_EQ(play(","), "a - an apple.");
}

TEST_F(PickingUp, SeveralThingsAreTakenFromAMenuForATurnEach) {
    put(sabre());
    put(stackOf(3, apple()));
    put(hat());

    play(",");
    EXPECT_SHOWN("Pick Up");
    // Two things for two turns, and Escape for nothing. The third is then alone and is taken
    // without a menu.
    EXPECT_EQ(timeOf("\r\r\033"), 2 * turnTime());
    EXPECT_EQ(thePlayer->contents().numData(), 2);
    EXPECT_EQ(timeOf(","), turnTime());
    EXPECT_EQ(ground(), "");
    EXPECT_EQ(glyphAt({}), '@');
}

TEST_F(PickingUp, WhatIsFoundJoinsItsLikeInThePack) {
    give(bullets(5));
    put(bullets(3));
    play(",");
    EXPECT_EQ(pack(), "8 light pistol bullets");

    // Two of the eight are dropped and taken back; they must join the other six, or the label
    // would show two stacks.
    play("d\r2\r,");
    EXPECT_EQ(pack(), "8 light pistol bullets") << "what was dropped has become the player's own";

    const Target loot = bullets(2);
    // Ownership could keep bullets apart, but a dead owner does not count: 8 and 2 make 10.
    loot->perform(msg_setOwner, makeRemains(Species::wolf)); // an owner who is not alive
    put(loot);
    play(",");
    EXPECT_EQ(pack(), "10 light pistol bullets");
}

TEST_F(PickingUp, AFluidStaysOnTheGroundUntilThereIsABottle) {
    put(makeFluid(Material::milk));
    helpHints[Hint::fluids] = true;
    const std::string said = play(",");
    EXPECT_THAT(said, HasSubstr("You have nothing to put milk within."));
    EXPECT_THAT(said, HasSubstr("Milk and other fluids must be kept within bottles."));

    put(apple());
    play(",");
    // End selects the milk, the last entry. It cannot be taken, so a box says so; the blank closes
    // that, and Enter takes the apple instead.
    play(Key::end);
    play("\r");
    EXPECT_SHOWN("You have nothing to put it in.");
    play(" \r");
    EXPECT_EQ(ground(), "milk");

    give(stackOf(3, vial()));
    play(",");
    EXPECT_NOT_SHOWN("discard");
    // Turning down the choice of bottle takes a turn here, and the milk stays on the ground for
    // the next try.
    EXPECT_EQ(timeOf("\033"), turnTime());
    play(",\r");
    EXPECT_EQ(pack(), "an apple | a vial of milk | 2 empty vials");
    EXPECT_EQ(ground(), "");
}

TEST_F(PickingUp, LooseGroundIsCollectedIntoABottleThatStaysInTheHand) {
    equip(msg_wield, vial());
    play(",");
    EXPECT_SHOWN("Collect some sand? [Y/n]");
    // Sand is offered only when nothing else can be taken. Enter further down means yes.
    EXPECT_EQ(play("n"), "There is nothing to pick up here.");
    const std::string map = terminal.textIn(mapView);
    play(",\r");
    EXPECT_SHOWN("Put where?");
    EXPECT_SHOWN("[Y/n]") << "the question stays under the menu";
    play("\r");
    EXPECT_EQ(terminal.textIn(mapView), map);
    EXPECT_EQ(hands(), "a vial of sand | -");

    // This square has no loose ground, so no question comes.
    FlatWorld::laySquare('_', here());
    EXPECT_EQ(play(","), "There is nothing to pick up here.");
}

TEST_F(PickingUp, ACaughtPlayerReachesTheSquareButNotTheTrap) {
    // Disarmed first, then made to take the player, which gives a caught player without a step or
    // a struggle.
    const Target trap = put(makeTrap());
    trap->act(msg_disarmed);
    trap->perform(msg_take, thePlayer);
    put(apple());

    play(",");
    EXPECT_EQ(pack(), "an apple");
    // The "n" answers the question about sand. The trap that holds the player is not offered.
    EXPECT_EQ(play(",n"), "There is nothing to pick up here.");
    play("d\r");
    // The apple falls on the square beside the trap, not into it, although the trap is the
    // player's parent.
    EXPECT_EQ(labelsOf(square()->contents()), "a bear trap | an apple");
    EXPECT_EQ(thePlayer->parent(), trap);
}

// What lies over a caught player is shown on the square, and the menu of what to take covers the square.
TEST_F(PickingUp, WhatIsTakenFromUnderTheMenuLeavesTheSquareAsItNowIs) {
    const Target trap = put(makeTrap());
    trap->act(msg_disarmed);
    trap->perform(msg_take, thePlayer);
    put(sabre());
    put(hat());
    play("/\033"); // a turn begun afresh draws the square as it is
    // The sabre's glyph hides the player, which makes the '@' at the end a real change.
    ASSERT_EQ(glyphAt({}), ')');

    play(",");
    EXPECT_SHOWN("Pick Up");
    play("\r\r\033");
    EXPECT_EQ(pack(), "a sabre | a top hat");
    EXPECT_EQ(glyphAt({}), '@');
}

TEST_F(Dropping, TheQuantityIsAskedUntilItIsPossible) {
    give(stackOf(10, apple()));
    play("d\r");
    EXPECT_SHOWN("Quantity? [0..10] _10");
    // Zero is within the range and drops nothing.
    EXPECT_EQ(timeOf("0\r"), 0);

    // 11 is beyond the stack, so the question stays. With one digit erased and '%' typed, the
    // field reads "1/", which is no number either. Once both are erased, "x3" counts as 3, and 10
    // - 3 leaves 7.
    play("\r11\r");
    EXPECT_SHOWN("Quantity?");
    play("\b%\r");
    EXPECT_SHOWN("Quantity? [0..10] _1/");
    EXPECT_EQ(play("\b\bx3\r"), "You now have 7 apples.");
    EXPECT_EQ(ground(), "3 apples");
    EXPECT_NOT_SHOWN("Drop");

    // The 6 replaces the offered 7 and leaves one. A single apple is then dropped without a
    // question, and 3 + 6 + 1 makes 10 on the ground.
    EXPECT_EQ(play("d\r6\r"), "You now have an apple.");
    EXPECT_EQ(timeOf("d\r"), turnTime());
    EXPECT_EQ(ground(), "10 apples");
    EXPECT_EQ(pack(), "");
}

TEST_F(Dropping, AStackOfThousandsGoesWhole) {
    give(bullets(1234));
    // Enter accepts the offered number, all four digits of it.
    play("d\r\r");
    EXPECT_EQ(ground(), "1234 light pistol bullets");
}

TEST_F(Dropping, GrenadesArePutDownUnarmed) {
    give(stackOf(3, rerollUntilNamed(makeAmmo(), "a gas grenade")));
    play("d\r1\r");
    EXPECT_EQ(ground(), "a gas grenade");
    play("d\r\r");
    // The two that follow must stack with the first, which they do only if all were put down in
    // the same state.
    EXPECT_EQ(ground(), "3 gas grenades");
}

TEST_F(Dropping, DropMultipleGoesOnUntilThePackIsEmpty) {
    give(sabre());
    give(stackOf(2, apple()));
    // Sabre, one apple, last apple: three turns. The last one is single, so no quantity is asked,
    // and the empty pack closes the menu.
    EXPECT_EQ(timeOf("D\r\r1\r\r"), 3 * turnTime());
    EXPECT_EQ(ground(), "a sabre | 2 apples");
    EXPECT_NOT_SHOWN("Drop Multiple");
}

} // namespace
