// Filling a new level: its ground, then whatever was required of it beforehand, then perhaps a wandering monster.
#pragma once

#include "world/level.h"
#include "world/requirement.h"

void buildLevel(Level& level);

// The steps of buildLevel.
void buildTerrain(Level& level);
void populate(Level& level);

namespace Map {

void applyRequirement(Req requirement, Level& level);

} // namespace Map
