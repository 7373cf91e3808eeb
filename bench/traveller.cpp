/*
 * Plays a seeded new game key by key and adds what each measured key cost to the caller's
 * KeyCosts. A walk picks a heading, presses its key, and only after taking the samples reads the
 * messages and heals the player, so neither is counted. Carrying goes round the measuring: it
 * moves the player from map cell to map cell and presses keys that leave no sample.
 */
#include "traveller.h"

#include "core/random.h"
#include "game/game_sequences.h"
#include "game/seams.h"
#include "objects/game_state.h"
#include "objects/messages.h"
#include "objects/player_handle.h"
#include "screen/message_rows.h"
#include "world/map.h"

namespace {

// The 5 holds the place of Direction::centre, so that the enum's value is the index: east is 5,
// which gives 'l'.
constexpr std::string_view stepKeys = "ykuh5lbjn"; // by Direction
constexpr int usualStraightRun = 40;
constexpr int mostTurnsOnTheSpot = 20;

bool isFree(Point3d location) {
    return Map::levelAt(location).canPerformAt(location, msg_checkLevel, thePlayer);
}

// Heals until a round changes nothing, so the full health need not be known. If 12 becomes 15 and
// then stays 15, the message is sent twice.
void healPlayer() {
    for (int before = 0; before != thePlayer->getVal(val_health);) {
        before = thePlayer->getVal(val_health);
        thePlayer->act(msg_heal);
    }
}

} // namespace

Traveller::Traveller(std::uint32_t seed) : whim(seed) {
    plugSeams();
    seedRandom(seed);
    gameState = GameState::running;
    game.emplace(terminal, newGame);
    for (const char key : creationKeys('g')) game->press(key);
    game->readMessages();
}

void Traveller::walk(int steps, Rectangle grounds, KeyCosts& costs) {
    for (; steps > 0 && !game->isOver(); --steps) {
        chooseHeading(grounds);
        press(stepKeys[static_cast<int>(heading)], costs);
    }
}

void Traveller::rest(int times, KeyCosts& costs) {
    for (; times > 0 && !game->isOver(); --times) press(keyOf(Command::rest), costs);
}

// Goes one map cell at a time, diagonally while both coordinates differ: from (2, 5) to (5, 4) by
// way of (3, 4) and (4, 4). The depth changes last, in one go, when the cell is straight above or
// below.
void Traveller::carryTo(Point3d cell) {
    while (!game->isOver() && playerLevel != cell) {
        const Point onwards = deltaOf(directionOf((cell - playerLevel).toPoint()));
        setDownIn(onwards == Point() ? cell : playerLevel + Point3d(onwards, 0));
    }
}

void Traveller::press(int key, KeyCosts& costs) {
    const int flushesBefore = terminal.flushCount();
    const int cellsBefore = terminal.cellsSent();
    game->press(key);
    // A key that ends the game leaves no sample.
    if (game->isOver()) return;
    costs.seconds.add(game->costOfLastKey());
    costs.flushes.add(terminal.flushCount() - flushesBefore);
    costs.cells.add(terminal.cellsSent() - cellsBefore);

    game->readMessages();
    if (!game->isOver()) healPlayer();
}

void Traveller::chooseHeading(Rectangle grounds) {
    const auto turn = [this] { heading = compassDirections[whim() % std::size(compassDirections)]; };
    if (whim() % usualStraightRun == 0) turn();
    // If no try finds a free square, the last heading drawn stands and its key is pressed all the
    // same.
    for (int turns = 0; turns < mostTurnsOnTheSpot; ++turns, turn()) {
        const Point3d ahead = thePlayer->getLocation() + Point3d(deltaOf(heading), 0);
        if (grounds.contains(ahead) && isFree(ahead)) return;
    }
}

// The turn that is waiting for its key began on the old square, so a command that takes no time starts another.
void Traveller::setDownIn(Point3d cell) {
    Point3d landing(Map::cellArea(cell).centre(), cell.z);
    for (const Point square : Map::cellArea(cell).points()) {
        // The centre is preferred. Once a landing is free, the remaining squares no longer change
        // it.
        if (!isFree(landing)) landing = {square, cell.z};
    }
    Map::getTile(landing)->perform(msg_take, thePlayer);
    clearMessages();
    for (const int key : {int{'/'}, int{Key::escape}}) {
        game->press(key);
        game->readMessages();
    }
}
