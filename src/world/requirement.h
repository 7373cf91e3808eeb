// Req, something that a level must have. It is decided elsewhere, and waits on the level's handle until it is built.
#pragma once

#include <cstdint>

#include "objects/target.h"
#include "rules/material.h"
#include "rules/world_size.h"

class Reader;
class Writer;

struct Req {
    // The numbers are saved, and are the order in which a level's requirements are carried out.
    enum class Kind : std::int32_t {
        stairsUp = 0,
        stairsDown = 1,
        mines = 2,
        sewers = 7,
        town = 8,
        object = 9,
        none = 10
    };
    enum class Mode : std::int32_t { anywhere = 0, atPoint = 1, withinArea = 2, areaAndPoint = 3 };

    static constexpr Rectangle levelInterior{1, 1, level_width - 2, level_height - 2};

    Req() = default;
    explicit Req(Target object) : Req(Kind::object, std::move(object)) {}
    Req(Kind kind, Target target) : kind(kind), target(std::move(target)) {}
    Req(Kind kind, Material tile) : Req(kind, levelInterior, tile) {}
    Req(Kind kind, Point point, Material tile) : kind(kind), point(point), tile(tile), mode(Mode::atPoint) {}
    Req(Kind kind, Rectangle area, Material tile) : kind(kind), area(area), tile(tile), mode(Mode::withinArea) {}
    Req(Kind kind, Rectangle area, Point point, Material tile)
        : kind(kind), point(point), area(area), tile(tile), mode(Mode::areaAndPoint) {}

    void save(Writer& out) const;
    static Req load(Reader& in);

    bool isStairs() const { return kind == Kind::stairsUp || kind == Kind::stairsDown; }
    // The rest would build over what the level has already.
    bool suitsBuiltLevel() const { return isStairs() || kind == Kind::object; }
    bool operator==(const Req& other) const; // whatever the tile
    bool operator>(const Req& other) const { return kind > other.kind; }

    Kind kind = Kind::none;
    Point point; // this and the area count from the level's corner, or are world locations
    Rectangle area;
    Material tile = Material::none;
    Mode mode = Mode::anywhere;
    Target target;
};
