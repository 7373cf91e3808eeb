// The terrain of a new world: desert, crossed by rivers and patched with hills, grassland and forest.
#pragma once

#include "rules/terrain.h"
#include "rules/world_size.h"

class Landscape {
public:
    Landscape(); // draws it

    Terrain operator[](Point cell) const { return cells[cell.y][cell.x]; }

private:
    struct Patches;

    void set(Point cell, Terrain terrain) { cells[cell.y][cell.x] = terrain; }
    bool is(Point cell, Terrain terrain) const { return mapLimits.contains(cell) && (*this)[cell] == terrain; }
    int neighboursOf(Point cell, Terrain terrain) const;

    int runRiver();
    void closeRiverGaps();
    void scatter(const Patches& patches);
    int growPatch(const Patches& patches);
    void smooth(Terrain terrain);

    Terrain cells[map_height][map_width];
};
