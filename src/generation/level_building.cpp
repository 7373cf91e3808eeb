/*
 * Builds up a level in a fixed order: terrain first, because requirements are laid over it, and
 * the wanderer last, on ground that is finished.
 */
#include "generation/level_building.h"

#include <algorithm>

#include "core/random.h"
#include "generation/inhabitants.h"
#include "world/map.h"

namespace {

constexpr int wandererOdds = 3;

} // namespace

void buildLevel(Level& level) {
    buildTerrain(level);
    Sorted<Req>& requirements = Map::getLevelHandle(level.getMapCoord()).requirements();
    while (!requirements.isEmpty()) Map::applyRequirement(requirements.removeFirst(), level);
    populate(level);
}

void populate(Level& level) {
    const auto keepsMonstersAway = [](const Target& feature) { return feature->act(msg_noMonsters); };
    // Only the wanderer is held back here: whatever the requirements brought is in place by now.
    if (std::ranges::any_of(level.features(), keepsMonstersAway)) return;

    const Point3d cell = level.getMapCoord();
    if (randInt(wandererOdds) != 0 || cell.z < 0) return;
    scatter(level, {newMonster(Habitat::wilderness, level.getOdour(), Map::terrainAt(cell.toPoint()))});
}
