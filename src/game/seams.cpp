#include "game/seams.h"

#include "creatures/player.h"
#include "game/type_factory.h"
#include "objects/seams.h"

void plugSeams() {
    objectSeams.rebuildObject = rebuildObject;
    objectSeams.reportDayPhase = [](DayPhase phase) { Player::get()->daylight(phase); };
}
