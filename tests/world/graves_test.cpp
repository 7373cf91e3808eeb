/*
 * Lets headstones and graves speak, sends them through the swap files and checks that the epitaph
 * and the open state survive.
 */
#include "support/little_world.h"
#include "support/test_player.h"
#include "world/grave.h"
#include "world/headstone.h"

using Graves = LittleWorld;

TEST_F(Graves, AHeadstoneKeepsTheEpitaphOfItsFirstReadingAlsoOnDisk) {
    const Target stone = makeHeadstone();
    stone->perform(msg_bump, makeBarePlayer());
    const std::string firstReading = takeMessages();
    EXPECT_THAT(firstReading, testing::MatchesRegex("The headstone reads: \".+\""));

    const Target back = throughTheSwapFiles(stone);
    // Another player reads it this time, so the epitaph must come from the stone and not from its
    // reader.
    back->perform(msg_bump, makeBarePlayer());
    EXPECT_EQ(takeMessages(), firstReading);
}

TEST_F(Graves, OnlyAnOpenOneSpeaksOfItself) {
    // This closed grave must stay silent, since its words would turn up in the messages taken
    // below.
    makeGrave()->act(msg_describeHere);
    const Target open = throughTheSwapFiles(make<Grave>(ItemRequest{}, true));
    open->act(msg_describeHere);
    EXPECT_EQ(takeMessages(), "An open grave is here.");
    EXPECT_EQ(open->getLabel(), "an open grave");
    EXPECT_FALSE(open->canAct(msg_portable));
}
