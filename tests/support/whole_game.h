// The fixture for tests that play: a real game on the in-memory terminal, which waits while the test looks at the
// screen or stages something. When the test ends the game is saved and quit, and must have freed all it allocated.
//
//     startOnSand();
//     put(makeFood(), {1, 0});
//     EXPECT_THAT(play("l"), HasSubstr("You see here"));
#pragma once

#include <optional>

#include "objects/player_handle.h"
#include "objects/timeline.h"
#include "support/game_test.h"
#include "support/played_game.h"

class WholeGame : public GameTest {
protected:
    static constexpr char gunslinger = 'g';

    void SetUp() override;
    void TearDown() override;

    // Each returns at the player's first turn. A class is given by its letter in the menu.
    void start(char classKey = gunslinger, std::uint32_t seed = 1);
    void restore();

    // A new game in which every level is bare sand, no hint is pending, and the player stands in mid-level.
    void startOnSand(char classKey = gunslinger);

    // Backs out of whatever is open, and saves and quits. Every Target is null afterwards.
    void quit() { game.reset(); }

    // Presses the keys ("\r" is Enter, "\033" Escape), getting past each "--more--". Answers what the message rows
    // showed after the last of them, with a blank between two rows.
    std::string play(std::string_view keys);
    std::string play(int key);

    // The seconds that pass while the keys are played, and those that one ordinary action takes the player.
    int timeOf(std::string_view keys);
    static int turnTime() { return timeTaken(thePlayer); }

    // Squares are given by their offset from the player.
    static Point3d here() { return thePlayer->getLocation(); }
    static Target square(Point offset = {});
    char glyphAt(Point offset) const;

    // Staging. Both answer the thing, which after a merge is the stack; what that would have said is dropped.
    static Target put(Target thing, Point offset = {});
    static Target give(Target thing);
    static void stripPlayer();       // of weapons, clothing and pack
    void teleport(Point3d location); // at the same depth

    std::optional<PlayedGame> game;

private:
    std::int64_t allocatedBefore = 0;
};
