/*
 * Follows a bear trap through being hidden, found, sprung, opened, disarmed and saved. The fixture
 * puts one at (0, 0) for each test, and things are then put on that square or handed to the trap.
 * What was caught has the trap as its parent, while what was spared or let go has the tile, so
 * most checks compare parents, labels or the glyph shown.
 */
#include "world/trap.h"

#include "creatures/monster.h"
#include "items/makers.h"
#include "support/little_world.h"
#include "support/test_player.h"
#include "world/door.h"
#include "world/stairs.h"

using testing::HasSubstr;

namespace {

class Traps : public LittleWorld {
protected:
    // Walks it onto the trap until it fails to avoid it. Answers what that last step said.
    std::string blunderIn(const Target& walker) {
        // Avoiding the trap is a matter of chance, hence the repeated steps from (1, 0). Messages
        // are cleared before each step onto the trap, so only the last step's words are returned,
        // even if all 100 tries fail.
        for (int tries = 0; tries < 100 && walker->parent() != trap; ++tries) {
            put(walker, 1, 0);
            takeMessages();
            put(walker, 0, 0);
        }
        return takeMessages();
    }

    const Target trap = put(makeTrap(), 0, 0);
};

} // namespace

TEST_F(Traps, OneIsUnseenUntilFoundAndEasierToAvoidAfterwards) {
    // With everything in sight, the '.' can only mean that the trap itself is hidden.
    seeEverything();
    EXPECT_EQ(shownAt(at(0, 0)).glyph, '.');
    EXPECT_EQ(trap->getVal(val_avoidDifficulty), 16);
    EXPECT_FALSE(trap->canAct(msg_disarmed));

    trap->act(msg_reveal);
    EXPECT_EQ(shownAt(at(0, 0)), (Image{'^', Colour::red}));
    EXPECT_EQ(trap->getVal(val_avoidDifficulty), 8);
}

TEST_F(Traps, OneBitesThePlayerAndHoldsOnUntilOpenedWhichArmsItAgain) {
    const Target player = makeBarePlayer();
    const int health = player->getVal(val_health);
    EXPECT_THAT(blunderIn(player), HasSubstr("<-You set off a bear trap."));
    EXPECT_LT(player->getVal(val_health), health);
    // The trap refuses to let its victim go by msg_drop; msg_opened below puts the player back on
    // the tile.
    EXPECT_FALSE(trap->canPerform(msg_drop, player));
    EXPECT_EQ(shownAt(at(0, 0)).glyph, '@');

    trap->perform(msg_opened, player);
    EXPECT_EQ(player->parent(), tile(0, 0));
    EXPECT_EQ(trap->getImage(), (Image{'^', Colour::red}));
}

TEST_F(Traps, ADroppedThingSpringsOneButRoundsAndFixturesDoNot) {
    // None of these may spring the trap, or it would not be ready for the money that follows.
    for (const Target& harmless : {makeAmmo(), makeFluid(Material::blood), makeDoor(), makeStairs(-1)}) {
        EXPECT_EQ(put(harmless, 0, 0)->parent(), tile(0, 0));
    }
    put(makeMoney(Material::paper), 0, 0);
    EXPECT_EQ(trap->getLabel(), "a bear trap containing a dollar");

    const Target second = makeBag();
    // The trap already holds the dollar, so the bag handed to it ends up on the tile instead.
    trap->perform(msg_take, second);
    EXPECT_EQ(second->parent(), tile(0, 0));

    put(makeBarePlayer(), 1, 0);
    takeMessages();
    trap->act(msg_disarmed);
    trap->act(msg_describeHere);
    EXPECT_EQ(takeMessages(), "A disarmed trap is here.");
}

TEST_F(Traps, WhatAVictimDropsAsItDiesDoesNotSpringItAgain) {
    const Target rabbit = make<Monster>(Species::rabbit);
    const Target bag = makeBag();
    rabbit->perform(msg_take, bag);
    Target lastTrap;
    // Starts at 1 because the fixture's trap is at 0. Each square gets a fresh trap, as the rabbit
    // may avoid one or survive it.
    for (int x = 1; x < level_width && rabbit->getVal(val_alive); ++x) {
        lastTrap = put(makeTrap(), x, 0);
        put(rabbit, x, 0);
    }
    ASSERT_FALSE(rabbit->getVal(val_alive));
    // Sharing a parent with the trap means the bag lies beside it on the tile, not inside it.
    EXPECT_EQ(bag->parent(), lastTrap->parent());
}

TEST_F(Traps, OneShowsAgainWhenItsCatchIsGone) {
    seeEverything();
    const Target bait = put(makeMoney(Material::paper), 0, 0);
    bait->act(msg_reinsert); // as at the end of a flight
    EXPECT_EQ(shownAt(at(0, 0)).glyph, '$');
    bait->detach();
    // No msg_reveal was sent: being sprung is enough to leave the trap visible.
    EXPECT_EQ(shownAt(at(0, 0)).glyph, '^');
}

TEST_F(Traps, OneComesBackFromTheSwapFilesWithItsCatch) {
    put(makeBag(), 0, 0);
    // Taken off the map before the map is cleared, so that the trap and its bag make the round
    // trip on their own.
    trap->detach();
    Map::clear();
    const Target back = throughTheSwapFiles(trap);
    EXPECT_EQ(back->getLabel(), "a bear trap containing a bag");
    EXPECT_TRUE(back->canAct(msg_opened));
}
