// What the bot can see of the world: all that is in memory, walls or no walls. Looking loads no level and makes no
// Tile.
#pragma once

#include <functional>
#include <vector>

#include "objects/raw_target.h"

Point3d playerLocation();

// In steps, of which a diagonal one counts as one.
int distanceBetween(Point3d from, Point3d to);

// Those at the player's depth.
std::vector<Level*> levelsInMemory();

// Empty for a square that is not in memory.
const List<Target>& thingsOn(Point3d location);

// What has the holder as its parent: its contents, and a creature's gear.
std::vector<Target> heldBy(const Target& holder);

// How much the bot would like to be on a square that is so many steps away. It never goes where this answers 0.
using Appeal = std::function<int(Point3d location, int steps)>;

// The way to the most appealing square that can be reached, through doors and creatures. It runs backwards, from that
// square to the player's own, and is empty when no square appeals.
std::vector<Point3d> routeToBest(const Appeal& appeal);
