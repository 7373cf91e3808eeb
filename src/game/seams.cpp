/*
 * Ties the hooks of the objects and world layers to code in higher ones, and so has to run before
 * a game uses any of them.
 */
#include "game/seams.h"

#include "creatures/flight_path.h"
#include "creatures/player.h"
#include "game/type_factory.h"
#include "generation/level_building.h"
#include "objects/seams.h"
#include "world/seams.h"

void plugSeams() {
    objectSeams.rebuildObject = rebuildObject;
    objectSeams.launchFlight = [](Target thing, Point3d start, Point push) {
        launchFlight({.subject = std::move(thing)}, start, push);
    };
    // The player is looked up at each call, because none exists yet when the hooks are set.
    objectSeams.reportDayPhase = [](DayPhase phase) { Player::get()->daylight(phase); };

    worldSeams.buildLevel = buildLevel;
    worldSeams.applyRequirement = [](Req& requirement, Level& level) { Map::applyRequirement(requirement, level); };
}
