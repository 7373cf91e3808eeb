/*
 * Spends the player's time in place, with or without a search of the surroundings, or passes a
 * prayer on to the player.
 */
#include "game/commands/standing_still.h"

#include "game/commands/surroundings.h"
#include "game/commands/turn.h"
#include "screen/options.h"

namespace {

constexpr int restEffort = 10 * oneTurn;

} // namespace

void waitCommand(Turn& turn) {
    turn.spend();
}

void searchCommand(Turn& turn) {
    clearHint(Hint::search);
    searchAround(turn.subject);
    turn.spend();
}

void restCommand(Turn& turn) {
    clearHint(Hint::rest);
    // Ten turns are charged in one go.
    turn.spend(restEffort);
}

void prayCommand(Turn& turn) {
    turn.subject->act(msg_pray);
}
