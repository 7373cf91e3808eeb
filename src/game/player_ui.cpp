/*
 * Gives the player turns on the timeline. perform hands a turn message to the first thing in the
 * actor's inventory, or else lets takeTurn prepare the turn, read a key, dispatch its command and
 * finish. The Turn carries the command, its cost and a wanted move from one step to the next. The
 * game state is checked between the steps, because a game that has ended must not go on to the
 * next of them.
 */
#include "game/player_ui.h"

#include "game/commands/dispatch.h"
#include "game/commands/movement.h"
#include "game/commands/surroundings.h"
#include "game/commands/turn.h"
#include "objects/game_state.h"
#include "objects/messages.h"
#include "objects/timeline.h"
#include "screen/popup_box.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

constexpr int passiveSearchDifficulty = 20; // less the player's concentration

bool isGameOver() {
    return gameState != GameState::running;
}

void unloadDistantLevels() {
    // Saving and restoring send the player's actor messages from the middle of their own work on the levels.
    if (tearingDown || restoring || Map::markLoaded(OFF_MAP) <= Map::maxLoadedLevels) return;
    PopupBox box("Caching", "Please wait...", boxStyles[WindowKind::message]);
    box.draw();
    refreshScreen();
    Map::refreshWindow();
}

} // namespace

Target PlayerUI::create(const ActorInit& init) {
    ASSERT(init.subject->istype(tg_player));
    const Target actor = make<PlayerUI>(init);
    scheduleTurn(actor, init.delay);
    return actor;
}

// Reads in the order in which save writes: first the Actor's part, then the time.
PlayerUI::PlayerUI(ObjectReader& in) : Actor(in), lastTurnTime(in.uint32()) {}

void PlayerUI::save(Writer& out) const {
    Actor::save(out);
    out.uint32(lastTurnTime);
}

bool PlayerUI::perform(Message message, Target other) {
    unloadDistantLevels();
    if (message != msg_turn && message != msg_actNow) return Actor::perform(message, other);
    if (!contents().isEmpty()) return contents().front()->perform(message, other);
    if (message == msg_turn) return takeTurn();
    // With no walk under way, msg_actNow takes no turn itself but brings the scheduled one forward
    // to a delay of 0.
    rescheduleTurn(handle(), 0);
    return true;
}

bool PlayerUI::takeTurn() {
    Turn turn(handle(), subject);
    beginTurn(turn);
    if (isGameOver()) return false;

    moveCursor(Map::screenPosition(subject->getLocation()));
    saveCursor();
    turn.key = getKey();
    turn.command = keyToCommand(turn.key);
    dispatch(turn);
    endTurn(turn);
    return true;
}

void PlayerUI::beginTurn(const Turn& turn) {
    if (!isGameOver() && subject->getVal(val_moved)) showFloorItems(turn.place);
    subject->act(msg_checkLevel);
    searchPassively();
    flushMessages();
}

void PlayerUI::searchPassively() {
    // A command that cost no time brings another turn at the same moment. Without this test, each
    // such command would give a free extra roll.
    if (lastTurnTime == currentTime()) return;
    // Concentration makes the search easier: a value of 12 lowers the difficulty from 20 to 8.
    const int difficulty = passiveSearchDifficulty - subject->getVal(val_concentration);
    if (succeeded(subject->rollCheck(Skill::awareness, difficulty))) searchAround(subject);
    lastTurnTime = currentTime();
}

// Both the command and the move can be the death of the player, who then neither moves, nor has a turn, nor is saved.
void PlayerUI::endTurn(Turn& turn) {
    if (!isGameOver()) carryOutMove(turn);
    if (isGameOver()) return;

    // The next turn is scheduled even when the player quits, so that the timeline holds it when
    // the game is saved.
    scheduleTurn(handle(), turn.cost == 0 ? atOnce : turn.cost);
    subject->act(msg_drawStatus);
    // This comes last, since any state but running counts as the end of the game and would stop
    // the steps above.
    if (turn.command == Command::quitGame) gameState = GameState::saved;
}
