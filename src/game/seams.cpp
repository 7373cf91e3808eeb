#include "game/seams.h"

#include "creatures/flight_path.h"
#include "creatures/player.h"
#include "game/type_factory.h"
#include "objects/seams.h"

void plugSeams() {
    objectSeams.rebuildObject = rebuildObject;
    objectSeams.launchFlight = [](Target thing, Point3d start, Point push) {
        launchFlight({.subject = std::move(thing)}, start, push);
    };
    objectSeams.reportDayPhase = [](DayPhase phase) { Player::get()->daylight(phase); };
}
