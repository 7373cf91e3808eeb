/*
 * Tests doors and gates on a tiny map: opening, sight, hiding, breaking and a trip through the
 * swap files. The scene has the player at (1, 1), the door in the gap at (2, 1) and an open square
 * behind it at (3, 1). Whether that far square is visible tells if one can see through the door.
 * Messages are emptied once the scene stands, so a test reads only what it caused.
 */
#include "world/door.h"

#include <set>

#include "support/little_world.h"
#include "support/test_player.h"

namespace {

class Doors : public LittleWorld {
protected:
    // The player stands west of a gap in a wall.
    Target hang(Target door) {
        lay({"..#..", "._...", "..#.."});
        put(door, 2, 1);
        player = put(makeBarePlayer(), 1, 1);
        takeMessages();
        return door;
    }

    // Its dice are 1d1 + 2 and a quarter of the accuracy.
    static AttackRecord blowOf(int damage) {
        AttackRecord blow{CombatValues::single(DamageType::bash, 1, Element::physical, 100)};
        // For 8 damage the accuracy is 20; a quarter of that is 5, and the dice add 3.
        blow.values.accuracy = 4 * (damage - 3);
        return blow;
    }

    static bool seesThrough() { return tile(3, 1)->getVal(val_visible); }

    Target player;
};

} // namespace

TEST_F(Doors, WalkingIntoOneOpensItAndTheViewFollows) {
    const Target door = hang(makeDoor());
    EXPECT_FALSE(seesThrough());

    tile(2, 1)->perform(tile(2, 1)->getBumpMessage(), player);
    EXPECT_EQ(takeMessages(), "You open the door.");
    EXPECT_EQ(shownAt(at(2, 1)), (Image{'/', Colour::brown}));
    EXPECT_TRUE(seesThrough());
    // A door that is already open does not take the bump.
    EXPECT_FALSE(door->perform(msg_bump, player));

    player->perform(msg_close, door);
    EXPECT_FALSE(seesThrough());
}

TEST_F(Doors, OneInSightThatMutatesIsLookedAtAgain) {
    const Target door = hang(makeDoor());
    door->act(msg_opened);
    // The far square is forgotten by hand, so only a fresh look can make it visible again.
    Map::levelAt(at(3, 1)).markUnseen(at(3, 1));
    ASSERT_FALSE(seesThrough());

    door->act(msg_mutate); // open it stays, and it obstructs as little as before
    EXPECT_TRUE(seesThrough());
}

TEST_F(Doors, AClosedGateStopsMoversButNotSight) {
    EXPECT_EQ(hang(makeGate())->getLabel(), "an iron gate");
    EXPECT_TRUE(seesThrough());
    EXPECT_FALSE(tile(2, 1)->canPerform(msg_take, player));
}

TEST_F(Doors, AHiddenOneIsAWallUntilItIsFound) {
    // The request says open, yet while hidden it must neither let anyone pass nor offer to be
    // opened.
    const Target door = hang(make<Door>(DoorRequest{.material = Material::stone, .open = true, .hidden = true}));
    EXPECT_EQ(door->getLabel(), "a stone wall");
    EXPECT_EQ(shownAt(at(2, 1)).glyph, '#');
    EXPECT_FALSE(door->getVal(val_passable) || door->getBumpMessage() || door->canAct(msg_opened));

    door->act(msg_reveal);
    EXPECT_EQ(shownAt(at(2, 1)).glyph, '+');
    EXPECT_EQ(door->getBumpMessage(), msg_bump);
}

TEST_F(Doors, OnlyAHeavyBlowBreaksOneOpenOrToPiecesAndEitherClearsTheView) {
    hang(makeDoor());
    std::set<std::string> outcomes;
    // Which way a door breaks varies, so a fresh one is tried twelve times, and both outcomes must
    // turn up.
    for (int tries = 0; tries < 12; ++tries) {
        // The two blows straddle the limit: 8 only makes a noise, 9 breaks the door.
        tile(2, 1)->takeDamage(blowOf(8));
        EXPECT_EQ(takeMessages(), "WHAM!");

        const Target door = tile(2, 1)->contents().front();
        door->takeDamage(blowOf(9));
        outcomes.insert(takeMessages());
        EXPECT_TRUE(seesThrough());
        door->detach();
        put(makeDoor(), 2, 1);
    }
    // A set is sorted, so the order here is alphabetical and not that of the tries.
    EXPECT_THAT(outcomes, testing::ElementsAre("The door breaks open!", "The door shatters!"));
}

TEST_F(Doors, OneComesBackFromTheSwapFilesAsItWas) {
    const Target gate = makeGate();
    gate->act(msg_opened);
    const Target back = throughTheSwapFiles(gate);
    EXPECT_EQ(back->getLabel(), "an iron gate");
    // That it can be closed shows that it came back open.
    EXPECT_TRUE(back->canAct(msg_closed));
}
