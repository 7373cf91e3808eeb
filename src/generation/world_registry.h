// The world lists: what the mines and the sewers, which are built a level at a time, carry from one level to the next.
#pragma once

#include "core/list.h"
#include "core/point.h"
#include "objects/target.h"
#include "rules/world_size.h"

class Reader;
class Writer;

// What the mines hold under one map cell.
struct MineLink {
    int squaresToOpen = 0;
    const char* room = nullptr; // the name of a plan
};

// Of this only the feature is saved.
struct MinesState {
    Target feature;
    List<Point3d> points; // the squares that levels still to be built must open
    Point3d entrance = OFF_MAP;
    MineLink links[map_width][map_height];
};

struct SewerState {
    Target feature;
    List<Point3d> pendingCells;  // laid out, but not built yet
    List<Point3d> finishedCells; // has its place in the file, but nothing fills it
    List<Point3d> stairPoints;   // the ways down
    List<Point3d> walkwayPoints; // where a built neighbour's walkways reach a pending level
    List<Point3d> channelPoints; // and where its water does
    int laidOutDepth = 0;
    int carriedBudget = 0; // the cells that the last layer had no room for
    Point3d entrance = OFF_MAP;
    bool ended = false;
};

namespace WorldRegistry {

inline MinesState mines;
inline SewerState sewers;

void reset();

// The world's part of global.dat. Saving resets the lists, and loading appends to them.
void save(Writer& out);
void load(Reader& in);

} // namespace WorldRegistry
