// How every floor reaches the player.
#pragma once

#include "core/point.h"
#include "objects/target.h"

// Null while no game runs.
inline Target thePlayer;

// The map cell and depth of the level that the player is on.
inline Point3d playerLevel;
