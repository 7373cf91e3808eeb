// Site, a level under construction as one feature works on it: laying its squares and putting things on them.
#pragma once

#include "objects/raw_target.h"
#include "world/level.h"

// What a square is made of.
struct Surface {
    TileKind kind = TileKind::ground;
    Material ground = Material::stone;
    Material fill = Material::none;
};

constexpr Surface groundOf(Material material) {
    return {TileKind::ground, material};
}
constexpr Surface floorOf(Material material) {
    return {TileKind::floor, material};
}
constexpr Surface wallOf(Material material) {
    return {TileKind::wall, material, material};
}

enum class Flight { down = -1, up = 1 };

class Site {
public:
    Site(Level& level, Target builder) : level(level), builder(std::move(builder)) {}

    Rectangle border() const { return level.getBorderRect(); }
    int depth() const { return level.getMapCoord().z; }

    int ask(Point square, Query query) const { return level.getValAt({square, depth()}, query); }
    bool isPassable(Point square) const { return border().contains(square) && ask(square, val_passable) != 0; }
    bool hasThings(Point square) const { return ask(square, val_isEmpty) == 0; }
    Material groundAt(Point square) const { return static_cast<Material>(ask(square, val_material)); }

    // Stairs are neither walled in nor flooded, nobody is walled in, and a wall does away with whatever else lay there.
    void lay(Point square, Surface surface) const;
    void lay(Rectangle area, Surface surface) const;

    void put(Point square, Target thing) const;

    // Also has the level that they lead to build their other end. No stairs lead out of the world.
    void putStairs(Point square, Flight flight) const;

    // The squares of the area that hold stairs, row by row.
    List<Point> findStairs(Rectangle area) const;

    // Digs through the rock until the open squares are one region, or tells the player `failure` and gives up.
    void joinRegions(bool (Site::*isOpen)(Point) const, const char* failure) const;
    bool isPassableOrHasThings(Point square) const { return isPassable(square) || hasThings(square); }

    Level& level;

private:
    bool clearForWall(Point square) const;

    Target builder;
};

bool staysInWorld(Point3d cell, Flight flight);

// Has the level beyond a flight of stairs build their other end.
void requireOtherEnd(Point3d cell, Point square, Flight flight);
