// The extent of the world. A location counts tiles and a map cell counts levels; both have a depth, which is 0 on the
// surface and negative below it.
#pragma once

#include "core/point.h"
#include "core/rectangle.h"

class Reader;

inline constexpr int level_width = 20;
inline constexpr int level_height = 14;
inline constexpr int map_width = 80;
inline constexpr int map_height = 20;
inline constexpr int lowest_depth = -128; // stairs keep the depth that they lead to in a signed byte

inline constexpr Rectangle limits{0, 0, (map_width * level_width) - 1, (map_height * level_height) - 1};
inline constexpr Rectangle mapLimits{0, 0, map_width - 1, map_height - 1};

bool isWorldLocation(Point3d location);
bool isMapCell(Point3d cell);

// Each is stored as three int32.
Point3d loadLocation(Reader& in);
Point3d loadLocationOrOffMap(Reader& in);
Point3d loadMapCell(Reader& in);
Point3d loadMapCellOrOffMap(Reader& in);
