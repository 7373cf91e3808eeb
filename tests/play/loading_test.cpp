/*
 * Loads and unloads guns, bags and vials with the keys ';' and ':', and compares the labels in
 * pack, hands and on the ground before and after. Each command first asks which container, then
 * what goes in or comes out, and Escape steps back through these menus. The tests watch that
 * stacks split and join correctly and that only a finished action takes time.
 */
#include "play/empty_handed.h"

namespace {

using Loading = EmptyHanded;

TEST_F(Loading, OneGunOfAStackIsLoadedAndJoinsTheStackAgainWhenEmptied) {
    give(stackOf(3, revolver()));
    give(bullets(10));

    // Backing out of both menus must leave the stack of three undivided.
    EXPECT_EQ(timeOf(";\r\033\033"), 0);
    EXPECT_EQ(pack(), "3 light revolvers [0/6] | 10 light pistol bullets");

    play(";\r");
    EXPECT_SHOWN("Load with");
    EXPECT_EQ(timeOf("\r"), turnTime());
    // One gun leaves the stack and takes 6 of the 10 bullets, so 4 remain.
    EXPECT_EQ(pack(), "2 light revolvers [0/6] | a light revolver [6/6] | 4 light pistol bullets");

    play(":\r");
    EXPECT_SHOWN("Contents");
    EXPECT_EQ(timeOf("\r"), turnTime());
    EXPECT_EQ(pack(), "3 light revolvers [0/6] | 10 light pistol bullets");
}

TEST_F(Loading, AWieldedGunIsLoadedFromAWornBandolierAndUnloadedThoughThePackIsEmpty) {
    equip(msg_wield, revolver());
    equip(msg_wear, containing(bandolier(), bullets(8)));

    play(";\r");
    EXPECT_SHOWN("8 light pistol bullets (ready)");
    play("\r");
    EXPECT_EQ(hands(), "a light revolver [6/6] | -");
    // The gun takes 6 of the 8. Unloading puts them into the pack, not back into the bandolier.
    EXPECT_EQ(worn(), "a bandolier [2 light pistol bullets]");

    play(":\r\r");
    EXPECT_EQ(hands(), "a light revolver [0/6] | -");
    EXPECT_EQ(pack(), "6 light pistol bullets");
}

TEST_F(Loading, WhenNothingFitsABoxSaysSoAndNoTimePasses) {
    const Target gun = give(revolver());
    play(";\r");
    EXPECT_SHOWN("Out of ammunition.");
    EXPECT_EQ(timeOf(" \033"), 0);

    // With the gun gone, the bag is the only thing left that could be loaded.
    gun->detach();
    give(makeBag());
    play(";\r");
    EXPECT_SHOWN("You have nothing appropriate.") << "a bag does not go into itself";
    play(" \033");
}

TEST_F(Loading, ABagTakesOneThingAfterAnotherWieldedOnesTooAndCanBeSaved) {
    equip(msg_wield, sabre());
    give(apple());
    give(stackOf(2, makeBag()));

    play(";\r");
    EXPECT_SHOWN("a sabre (primary weapon)");
    // Sabre, apple and the second bag go in one after another for a single turn. Nothing is left
    // after the third, so no Escape is needed.
    EXPECT_EQ(timeOf("\r\r\r"), turnTime());
    EXPECT_EQ(hands(), "- | -");

    restore();
    ASSERT_EQ(thePlayer->contents().numData(), 1);
    EXPECT_EQ(labelsOf(thePlayer->contents().front()->contents()), "a sabre | an apple | a bag [empty]");
    // The first Enter chooses the bag and the other three empty it, after which the two bags are
    // alike and stack again.
    play(":\r\r\r\r");
    EXPECT_EQ(pack(), "a sabre | an apple | 2 bags [empty]");
}

TEST_F(Loading, AFluidIsUnloadedIntoAnotherBottleOrPouredAway) {
    equip(msg_wield, containing(vial(), makeFluid(Material::water)));
    give(stackOf(2, vial()));

    play(":\r\r");
    EXPECT_SHOWN("Put where?");
    EXPECT_SHOWN("discard");
    // Escape at the choice of bottle leaves the water where it was.
    play("\033\033");
    EXPECT_EQ(hands(), "a vial of water | -");

    // The third Enter takes the first bottle offered, so one of the two empty vials is split off
    // and filled.
    play(":\r\r\r");
    EXPECT_EQ(hands(), "an empty vial | -");
    EXPECT_EQ(pack(), "a vial of water | an empty vial");

    // The water is now in the pack's vial. Discarding it wets the ground and lets the two empty
    // vials join.
    play(":\r\r.\r");
    EXPECT_EQ(pack(), "2 empty vials");
    EXPECT_EQ(ground(), "water");
}

} // namespace
