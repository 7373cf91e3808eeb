// A world of level sand, at every depth, on which squares are laid from a few rows of text.
// It needs no test fixture, so that benchmarks can use it too.
#pragma once

#include <initializer_list>
#include <string_view>

#include "world/field_of_view.h"
#include "world/map.h"
#include "world/map_view.h"
#include "world/seams.h"

class FlatWorld {
public:
    // The top left square of map cell (40, 10) on the surface.
    static constexpr Point3d origin{800, 140, 0};

    // Begins a world whose levels have no features and no monsters. The view is centred on nothing yet.
    FlatWorld();
    FlatWorld(const FlatWorld&) = delete;
    ~FlatWorld();

    static constexpr Point3d at(int x, int y, int z = 0) { return origin + Point3d(x, y, z); }
    static Target tile(int x, int y, int z = 0) { return Map::getTile(at(x, y, z)); }

    //   . sand   _ wooden floor   ~ water   T tree   Y cactus   # stone wall   : iron fence   (a blank is left alone)
    static void lay(std::initializer_list<std::string_view> rows, Point3d corner = origin);
    static void laySquare(char symbol, Point3d location);

    // What every level is built with.
    static void laySand(Level& level);

    // Answers the thing, which after a merge is the stack.
    static Target put(Target thing, int x, int y, int z = 0);

    // Centres the view there, and makes every square of the active window visible, even behind walls.
    static void seeEverything(Point3d centre = origin);

    // Centres the view there and casts the rays, as the player would.
    static void lookFrom(Point3d location, int range = 10);

private:
    WorldSeams seamsBefore = worldSeams;
};
