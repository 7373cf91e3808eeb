// The map, root of the world: a stack of levels for each map cell, of which those near the player are in memory.
#pragma once

#include "objects/raw_target.h"
#include "rules/terrain.h"
#include "rules/world_size.h"
#include "world/level_handle.h"

namespace Map {

inline constexpr const char* fileName = "LEVEL.MAP";

// With more levels than this in memory, the player's turn rebuilds the active window.
inline constexpr int maxLoadedLevels = 31;

constexpr Point3d cellOf(Point3d location) {
    return {location.x / level_width, location.y / level_height, location.z};
}
constexpr Point3d cellOrigin(Point3d cell) {
    return {cell.x * level_width, cell.y * level_height, cell.z};
}

// The squares of a map cell.
constexpr Rectangle cellArea(Point3d cell) {
    const Point corner = cellOrigin(cell).toPoint();
    return {corner, corner + Point(level_width - 1, level_height - 1)};
}

// The handle is created when it is missing.
LevelHandle& getLevelHandle(Point3d cell);
bool hasLevel(Point3d cell);

// Both build or load the location's level when it is not in memory.
Target getTile(Point3d location);
Level& levelAt(Point3d location);

// Null unless the location's level is in memory.
Level* loadedLevelAt(Point3d location);

// A new world is desert all over, has no levels, and its view is centred on nothing.
void beginWorld();
void setTerrain(Point cell, Terrain terrain);
Terrain terrainAt(Point cell); // the first kind for a cell outside the map

// Notes that a level has come into memory, unless the cell is OFF_MAP, and answers how many are noted.
int markLoaded(Point3d cell);

// Unloads the levels outside these map cells, but for the player's and those in use.
void activateWindow(Rectangle cells, int depth);
void refreshWindow();

// The creatures that are awake. Each is listed once.
void addCreature(Target c);
void removeCreature(Target c);
const List<Target>& creatures();

// Saving unloads every level and leaves no map: no level can be asked for until one is begun or loaded.
void save();
void load();

// Drops the whole map without saving it.
void clear();

} // namespace Map
