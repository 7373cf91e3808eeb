// Things that act where they lie: clouds, puddles and grenades.
#include <algorithm>

#include "items/item_test.h"
#include "objects/game_state.h"
#include "objects/timeline.h"
#include "support/little_world.h"
#include "world/door.h"
#include "world/level.h"

using testing::ElementsAre;

namespace {

class OnTheGround : public LittleWorld {
protected:
    // Looks the list up through the tile at each call, so that a test can ask again after
    // unloading the levels.
    static const List<Target>& clouds() { return tile(0, 0)->getLevel()->clouds(); }

    static int turnsPending(const Target& cloud) {
        return static_cast<int>(
            std::ranges::count_if(pendingEvents(), [&](const auto& event) { return event->matches(cloud, msg_turn); }));
    }

    static AttackRecord bash(int amount) {
        return {CombatValues::single(DamageType::bash, amount, Element::physical, 100)};
    }
};

} // namespace

TEST_F(OnTheGround, ACloudHalvesAsItSpreads) {
    put(makeCloud(Material::smoke), 5, 5);
    EXPECT_EQ(tile(5, 5)->getVal(val_obstruction), 100);
    while (clouds().numData() == 1) runFor(50);

    // Both tiles now obstruct by 75, not by 50, so obstruction does not fall in step with the
    // halving.
    ASSERT_EQ(clouds().numData(), 2);
    for (const Target& cloud : clouds()) EXPECT_EQ(cloud->parent()->getVal(val_obstruction), 75);
}

TEST_F(OnTheGround, CloudsAreListedOnceHaveOneTurnEachAndLeaveNothingBehind) {
    put(makeCloud(Material::poison), 0, 0);
    // The limit of 100 rounds turns a cloud that never thins out into a failed check below instead
    // of an endless loop.
    for (int turn = 0; turn < 100 && !clouds().isEmpty(); ++turn) {
        // As many events as clouds, and one turn found for each cloud, means that no event is left
        // over from a cloud that has gone.
        EXPECT_EQ(pendingEvents().numData(), clouds().numData());
        for (const Target& cloud : clouds()) {
            EXPECT_EQ(turnsPending(cloud), 1);
            EXPECT_EQ(cloud->getLevel(), tile(0, 0)->getLevel());
        }
        runFor(50);
    }
    EXPECT_TRUE(clouds().isEmpty());
    EXPECT_TRUE(pendingEvents().isEmpty());
}

TEST_F(OnTheGround, AWalledInCloudKeepsItsStrengthUntilItsLevelIsLeft) {
    // The single floor tile is walled in on all eight sides, so the cloud has nowhere to spread.
    lay({"###", "#.#", "###"});
    const Target cloud = put(makeCloud(Material::water), 1, 1);
    EXPECT_EQ(labelOf(cloud), "a cloud of water gas");
    runFor(500);
    EXPECT_EQ(cloud->getVal(val_obstruction), 100);
    EXPECT_EQ(turnsPending(cloud), 1);

    unloadLevels();
    EXPECT_TRUE(pendingEvents().isEmpty());
    EXPECT_TRUE(tile(1, 1)->getVal(val_isEmpty));
}

TEST_F(OnTheGround, ACloudIsSavedWithItsLevelAndDriftsOn) {
    const Target cloud = put(makeCloud(Material::smoke), 5, 5);
    // With this flag set, unloading keeps the cloud with its level, where the test above sees it
    // vanish.
    tearingDown = true;
    unloadLevels();
    cloud.swapOut();
    tearingDown = false;

    ASSERT_EQ(clouds().numData(), 1);
    // Saving and loading must neither lose the cloud's turn nor queue a second one: without a turn
    // it would stand still, with two it would act twice as often.
    EXPECT_EQ(turnsPending(cloud), 1);
    runFor(200);
    EXPECT_GT(clouds().numData(), 1);
}

TEST_F(OnTheGround, FreshSmokeBlocksSightUntilItIsGone) {
    const auto seesPast = [] {
        // Sight is worked out afresh before asking, since the tile's answer depends on the last
        // look.
        lookFrom(at(2, 5));
        return tile(6, 5)->getVal(val_visible);
    };
    // The column fills x = 4 from y = 3 to 7 with its one gap at y = 5, so the line from (2, 5) to
    // (6, 5) must pass through the tile that gets the smoke.
    lay({"#", "#", ".", "#", "#"}, at(4, 3));
    EXPECT_TRUE(seesPast());
    const Target cloud = put(makeCloud(Material::smoke), 4, 5);
    EXPECT_FALSE(seesPast());
    cloud->act(msg_die);
    EXPECT_TRUE(seesPast());
}

TEST_F(OnTheGround, WhatIsThrownBurstsWhenItsFlightEnds) {
    // Puts a single round on a tile, flags it and sends msg_reinsert, then lists what lies there.
    // The four throws use x from 1 to 4, so nothing left by one shows up in the next, and no time
    // runs in between for a cloud to spread.
    const auto land = [](const char* name, int x) {
        const Target missile = put(rounds(name, 1), x, 3);
        missile->act(msg_setStackFlag);
        missile->act(msg_reinsert);
        return labelsIn(tile(x, 3));
    };
    EXPECT_THAT(land("a gas grenade", 1), ElementsAre("a cloud of poisonous gas"));
    EXPECT_THAT(land("a smoke bomb", 2), ElementsAre("a cloud of smoke"));
    EXPECT_THAT(land("a grenade", 3), ElementsAre());
    EXPECT_THAT(land("an arrow", 4), ElementsAre("an arrow"));
}

TEST_F(OnTheGround, AHardBlowScattersPowderAndOnlySplashesLiquid) {
    const Target ash = put(makeFluid(Material::ash), 1, 1);
    ash->takeDamage(bash(2));
    EXPECT_THAT(labelsIn(tile(1, 1)), ElementsAre("ash"));
    // The limit lies between the two blows: 2 leaves the ash lying and 3 turns it into a cloud.
    // Blood struck with the same 3 below only gives a message.
    ash->takeDamage(bash(3));
    EXPECT_THAT(labelsIn(tile(1, 1)), ElementsAre("a cloud of ash gas"));

    put(makeFluid(Material::blood), 2, 1)->takeDamage(bash(3));
    EXPECT_EQ(takeMessages(), "Splash!");
}

TEST_F(OnTheGround, PartsScatteredInAClosedDoorwayComeToRest) {
    put(makeDoor(), 1, 1);
    put(make<Quantity>(makeMachinePart(), 20), 1, 1)->takeDamage(bash(1));
    // Parts that kept being pushed back and forth would queue events without end. The limit of 100
    // makes that fail at the last check rather than hang.
    for (int events = 0; events < 100 && !pendingEvents().isEmpty(); ++events) runNextEvent();
    EXPECT_TRUE(pendingEvents().isEmpty());
}

TEST_F(OnTheGround, PuddlesRunTogether) {
    put(makeFluid(Material::blood), 2, 1);
    put(makeFluid(Material::blood), 2, 1)->act(msg_describeHere);
    // One label without a count: the second puddle has joined the first instead of lying beside
    // it.
    EXPECT_THAT(labelsIn(tile(2, 1)), ElementsAre("blood"));
    EXPECT_EQ(takeMessages(), "The ground here is covered in blood.");
}

TEST_F(OnTheGround, AMicroscopeExaminesOnlyWhatIsNextToIt) {
    const Target scope = put(named(makeScope(), "a bulky spyglass"), 5, 5);
    for (const int distance : {1, 2}) {
        // The books lie at (6, 4) and (7, 4). The first touches the microscope at a corner, which
        // counts as next to it; the second is one column too far.
        const Target book = put(makeBook(), 5 + distance, 4);
        scope->perform(msg_lookThrough, book);
        EXPECT_EQ(book->testFlag(flag_examined), distance == 1);
    }
    // Unlike the telescope and the kaleidoscope in use_test.cpp, this one does not give away its
    // real name by being used.
    EXPECT_EQ(labelOf(scope), "a bulky spyglass");
}
