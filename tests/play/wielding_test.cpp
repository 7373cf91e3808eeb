/*
 * Checks how weapons and clothing move between the pack, the two hands and the body, along with
 * the questions asked on the way and the time taken. In the menus 1 stands for the primary hand, 2
 * for the off hand and 0 for both, and hands() lists the primary hand first. Wielding and
 * switching are free, while taking a thing off costs a turn.
 */
#include "creatures/monster.h"
#include "play/empty_handed.h"
#include "world/field_of_view.h"
#include "world/map.h"

using testing::HasSubstr;

namespace {

using Wielding = EmptyHanded;

TEST_F(Wielding, EitherHandIsFilledInNoTime) {
    give(stiletto());
    give(sabre());

    play("w\r");
    EXPECT_SHOWN("Which slot?");
    // Both hands are offered for a stack only, and a single stiletto cannot fill them.
    EXPECT_NOT_SHOWN("Both");
    EXPECT_THAT(play("2"), HasSubstr("feels comfortable in your off hand."));
    EXPECT_EQ(hands(), "- | a stiletto");

    play("w");
    play(Key::down);
    EXPECT_EQ(timeOf("\r1"), 0);
    EXPECT_EQ(hands(), "a sabre | a stiletto");
    EXPECT_EQ(pack(), "");
}

TEST_F(Wielding, WhatComesIntoSightBeneathTheMenuIsShown) {
    const Point justTooFar{sightRange, 0};
    const char glyph = put(apple(), justTooFar)->getImage().glyph;
    give(rerollUntilNamed(makeClothing(), "a pair of eyeglasses"));
    // The apple must be out of sight beforehand, or finding its glyph later would prove nothing.
    ASSERT_NE(glyphAt(justTooFar), glyph);
    play("w\r1");
    EXPECT_EQ(glyphAt(justTooFar), glyph);
}

TEST_F(Wielding, ALoadIsNoLighterInTheHand) {
    give(make<Monster>(Species::buffalo));
    EXPECT_SHOWN("Overloaded!");
    play("w\r1");
    EXPECT_EQ(pack(), "");
    // The pack is empty by now, so the warning can only come from what is held.
    EXPECT_SHOWN("Overloaded!");
}

TEST_F(Wielding, AStackFillsBothHands) {
    give(stackOf(3, revolver()));
    play("w\r");
    EXPECT_SHOWN("Both Hands");
    // Dropping one of the three leaves exactly a pair, which changes the wording. Wielding both
    // then uses up the stack and empties the pack.
    play("\033d\r1\rw\r");
    EXPECT_SHOWN("Wield Both");
    play("0");
    EXPECT_EQ(hands(), "a light revolver [0/6] | a light revolver [0/6]");
    EXPECT_EQ(pack(), "");
}

TEST_F(Wielding, BareHandsEmptiesTheChosenHandEvenWhenThePackIsEmpty) {
    equip(msg_wield, stiletto());
    // The switch sends the stiletto to the off hand and leaves the primary one free for the sabre.
    // The pack is still empty at the first "w-", which must open the menu all the same.
    thePlayer->act(msg_switch);
    equip(msg_wield, sabre());

    EXPECT_EQ(play("w-\r2"), "You sheathe your stiletto.");
    EXPECT_EQ(hands(), "a sabre | -");
    play("w-\r1");
    EXPECT_EQ(hands(), "- | -");
    EXPECT_EQ(pack(), "a stiletto | a sabre");
}

TEST_F(Wielding, ATwoHandedWeaponNeedsNoChoiceAndCannotBeSwitched) {
    give(axe());
    play("w\r");
    // The axe occupies both hands although the second shows as empty, so there is no slot to ask
    // about and nothing to switch.
    EXPECT_EQ(hands(), "an axe | -");
    EXPECT_EQ(play("x"), "You cannot switch weapons now.");
}

TEST_F(Wielding, SwitchingRemarksOnTheWeaponThatGoesToTheOffHand) {
    equip(msg_wield, stiletto());
    EXPECT_THAT(play("x"), HasSubstr("feels comfortable in your off hand."));
    EXPECT_EQ(hands(), "- | a stiletto");
    EXPECT_EQ(play("x"), "You now wield a stiletto.");
    EXPECT_EQ(timeOf("x"), 0);
}

TEST_F(Wielding, EachThingTakenOffCostsATurnAndTheMenuStaysUntilTheLast) {
    equip(msg_wield, sabre());
    equip(msg_wear, hat());
    equip(msg_wear, boots());

    play("T");
    EXPECT_SHOWN("a sabre (primary weapon)");
    EXPECT_EQ(timeOf("\r\033"), turnTime());
    EXPECT_EQ(pack(), "a sabre");
    // Two things are left and each Enter takes one off. The menu closes by itself after the last,
    // so no Escape is needed.
    EXPECT_EQ(timeOf("T\r\r"), 2 * turnTime());
    EXPECT_EQ(worn(), "");
    EXPECT_NOT_SHOWN("Take Off");
}

// A level far off goes when the menu is first drawn; one that comes while the menu stays open stays with it.
TEST_F(Wielding, TheTakeOffMenuRebuildsTheWindowOfLevelsOnceAfterItsFirstDrawing) {
    equip(msg_wear, hat());
    // Two things are worn so that the menu is still open after the first has been taken off.
    equip(msg_wear, boots());
    const Point3d playerCell = Map::cellOf(here());
    // Half the world away, wrapped at the edge: in a world 100 cells wide, a player at 70 would
    // give 120 % 100 = 20.
    const Point3d farOff{(playerCell.x + map_width / 2) % map_width, playerCell.y, playerCell.z};
    const auto farOffIsLoaded = [&] { return Map::getLevelHandle(farOff).isLoaded(); };

    Map::getLevelHandle(farOff).getLevel();
    play("T");
    EXPECT_FALSE(farOffIsLoaded());
    // Loaded again behind the open menu. If each drawing unloaded distant levels, this one would
    // be gone after the next key.
    Map::getLevelHandle(farOff).getLevel();
    play("\r");
    EXPECT_SHOWN("Take Off");
    EXPECT_TRUE(farOffIsLoaded());
    play("\033");
}

} // namespace
