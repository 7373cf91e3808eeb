// One round out of one gun, along a straight line.
#pragma once

#include "creatures/blow.h"

// The gun must be loaded, and its accuracy rolled. A round that hits nothing and `staysWhole` comes down at `aim`,
// or on the last square before a wall that stopped it.
void fireShot(const Target& shooter, const ReadyWeapon& gun, Point3d aim, bool staysWhole);
