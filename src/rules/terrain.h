// The kinds of wilderness: how a map cell of each looks, and the ground that its levels get.
#pragma once

#include <cstdint>

#include "rules/enum_table.h"
#include "rules/image.h"
#include "rules/material.h"

enum class Terrain : std::int32_t {
    mountains = 0,
    hills = 1,
    forest = 2,
    swamp = 3,
    grassland = 4,
    desert = 5,
    wasteland = 6,
    river = 7,
    lowland = 8,
    prairie = 9,
    any = 10, // has no row: a request for creatures that does not care, or a species of no one terrain
};

inline constexpr int NUM_TERRAINS = static_cast<int>(Terrain::any);

struct TerrainInfo {
    Image image; // its glyph also stands for the terrain in the saved map
    Material ground;
};

// clang-format off
inline constexpr EnumTable<Terrain, TerrainInfo, NUM_TERRAINS> mapGlyphTable = {{
    {{'^', Colour::grey},   Material::snow},  // mountains
    {{'~', Colour::brown},  Material::grass}, // hills
    {{'T', Colour::green},  Material::grass}, // forest
    {{',', Colour::orange}, Material::water}, // swamp
    {{';', Colour::green},  Material::grass}, // grassland
    {{'.', Colour::yellow}, Material::sand},  // desert
    {{':', Colour::brown},  Material::dirt},  // wasteland
    {{'=', Colour::blue},   Material::sand},  // river
    {{'_', Colour::blue},   Material::grass}, // lowland
    {{'-', Colour::yellow}, Material::grass}, // prairie
}};
// clang-format on

// The first terrain for a glyph that is in no row.
constexpr Terrain terrainOfGlyph(char glyph) {
    for (int row = 0; row < NUM_TERRAINS; ++row) {
        const auto terrain = static_cast<Terrain>(row);
        if (mapGlyphTable[terrain].image.glyph == glyph) return terrain;
    }
    return Terrain::mountains;
}
