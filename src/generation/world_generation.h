// The making of a new world: its wilderness, and where its towns and sewers will be. No level is built here.
#pragma once

#include "core/point.h"

// The top left square of the level on which a new game begins, once the world has been generated.
inline Point3d start_point = OFF_MAP;

namespace Map {

// Needs a map without terrain, and world lists that have been reset.
void generate();

} // namespace Map
