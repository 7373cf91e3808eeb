// What a square of a level can be, and the record in which a level keeps it.
#pragma once

#include <cstdint>

#include "rules/enum_table.h"
#include "rules/image.h"
#include "rules/material.h"

// The numbers are saved.
enum class TileKind : std::int32_t { ground, floor, river, tree, cactus, bush, wall, fence };

inline constexpr int NUM_TILE_KINDS = 8;

// Stops any ray and any line of fire. What lies beyond the edge of the world obstructs as much.
inline constexpr int solidObstruction = 100;

struct TileKindInfo {
    const char* name;
    char glyph;
    int obstruction;
    bool flat;     // named with its material
    bool blocking; // refuses things, and turns a move into a bump
};

// clang-format off
inline constexpr EnumTable<TileKind, TileKindInfo, NUM_TILE_KINDS> tileKindTable = {{
    // name    glyph  obstruction       flat   blocking
    {"ground", '.',   0,                false, false},
    {"floor",  '.',   0,                true,  false},
    {"river",  ',',   0,                false, false},
    {"tree",   'T',   10,               false, false},
    {"cactus", 'Y',   10,               false, false},
    {"bush",   'T',   10,               false, false},
    {"wall",   '#',   solidObstruction, true,  true},
    {"fence",  ':',   20,               true,  true},
}};
// clang-format on

struct TileRecord {
    Material ground = Material::smoke;
    Material fill = Material::smoke;
    TileKind kind = TileKind::ground;
    int seenStep = 0;     // the step at which a ray of the last field of view got here; 0 when none did
    int seenDistance = 0; // squared, from the viewer
    Image remembered;     // drawn while out of sight

    bool operator==(const TileRecord&) const = default;
};
