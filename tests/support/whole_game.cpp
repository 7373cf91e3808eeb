/*
 * Plays one real game by keys and checks that it frees its memory. Starting or restoring first
 * quits a game that is still open, then creates a new one on the same terminal; after that each
 * key is pressed and its messages are read before the test goes on. Staging changes the world
 * directly between keys and drops the messages.
 */
#include "support/whole_game.h"

#include "core/allocation.h"
#include "core/random.h"
#include "creatures/creature.h"
#include "game/game_sequences.h"
#include "objects/game_state.h"
#include "screen/options.h"
#include "support/flat_world.h"
#include "world/map.h"
#include "world/map_view.h"
#include "world/seams.h"

void WholeGame::SetUp() {
    { SCOPED_TRACE("GoogleTest keeps the memory of its first trace"); }
    allocatedBefore = allocationCounts().outstanding();
}

void WholeGame::TearDown() {
    // The game must be gone before counting, or its own living objects would pass for leaks.
    quit();
    EXPECT_FALSE(refreshesSuspended());
    if (HasFailure()) return; // which GoogleTest keeps in memory
    EXPECT_EQ(allocationCounts().outstanding() - allocatedBefore, 0) << "allocations were left";
}

void WholeGame::start(char classKey, std::uint32_t seed) {
    quit();
    // Seeding comes before the game begins, so that its rolls follow from the seed.
    seedRandom(seed);
    gameState = GameState::running;
    game.emplace(terminal, newGame);
    play(creationKeys(classKey));
}

void WholeGame::restore() {
    quit();
    game.emplace(terminal, restoreGame);
}

void WholeGame::startOnSand(char classKey) {
    // This has to be in place before the game starts and builds its first level.
    worldSeams.buildLevel = FlatWorld::laySand;
    start(classKey);
    std::ranges::fill(helpHints.pending, false);
    teleport({Map::cellArea(playerLevel).centre(), 0});
}

std::string WholeGame::play(std::string_view keys) {
    std::string said;
    // Each key replaces the answer, so only the messages after the last one remain.
    for (const char key : keys) said = play(key);
    return said;
}

std::string WholeGame::play(int key) {
    game->press(key);
    return game->readMessages();
}

int WholeGame::timeOf(std::string_view keys) {
    const GameTime before = currentTime();
    play(keys);
    return static_cast<int>(currentTime() - before);
}

Target WholeGame::square(Point offset) {
    return Map::getTile(here() + Point3d(offset, 0));
}

char WholeGame::glyphAt(Point offset) const {
    const Point cell = Map::screenPosition(here()) + offset;
    return terminal.cell(cell.x, cell.y).glyph;
}

Target WholeGame::put(Target thing, Point offset) {
    square(offset)->perform(msg_take, thing);
    takeMessages();
    return thing;
}

Target WholeGame::give(Target thing) {
    thePlayer->perform(msg_take, thing);
    takeMessages();
    return thing;
}

void WholeGame::stripPlayer() {
    const auto player = thePlayer.as<Creature>();
    // The things are gathered first, since detaching them changes the very contents being listed.
    // An empty hand gives a null entry, hence the check below.
    List<Target> things = {player->primaryWeapon(), player->secondaryWeapon()};
    things.append(player->wornThings());
    things.append(player->contents());
    for (const Target& thing : things) {
        if (thing) thing->detach();
    }
    takeMessages();
}

// The turn that is waiting for its key began on the old square, so a command that takes no time starts another.
void WholeGame::teleport(Point3d location) {
    // Squares count from the player, so the target becomes an offset: from (5, 5) to (8, 5) it is
    // (3, 0).
    put(thePlayer, (location - here()).toPoint());
    play("/\033");
}
