// What the player sees: rays cast over a cache of how much each square of the active window obstructs.
#pragma once

#include "core/point.h"
#include "objects/target.h"

// A square is seen when a ray gets there in fewer steps than this. The player sets it before each field of view.
inline int sightRange = 0;

namespace Map {

// Marks the squares of the window as seen or unseen, and redraws those that this changes.
void computeFieldOfView(const Target& viewer);

// Building the cache brings every level of the window into memory.
void buildTransparency();
void freeTransparency();
bool hasTransparency();

// Takes note of how much the square obstructs now, and answers whether that is news to the cache.
bool updateCell(Point3d location);
void setOpacity(Point local, int opacity);

} // namespace Map

// For a thing whose obstruction changes where it lies: updateCell, and a new view if a square in sight has changed.
// The level itself does this for whatever arrives on a square or leaves it.
void refreshSightAt(Point3d location);
