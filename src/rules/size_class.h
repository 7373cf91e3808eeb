// How big a creature is: what it weighs, and how much easier it fights for being small.
#pragma once

#include <cstdint>

#include "rules/enum_table.h"

enum class SizeClass : std::int32_t { fine, diminutive, tiny, small, medium, large, huge, gigantic, cyclopean };

inline constexpr int NUM_SIZES = 9;

struct SizeInfo {
    const char* name;
    int weight;   // hundredths of the density of the body's material
    int modifier; // to fighting and marksmanship
};

// clang-format off
inline constexpr EnumTable<SizeClass, SizeInfo, NUM_SIZES> sizeTable = {{
    // name        weight  modifier
    {"fine",       1,      8},
    {"dimunitive", 25,     4},
    {"tiny",       50,     2},
    {"small",      250,    1},
    {"medium",     500,    0},
    {"large",      2500,   -1},
    {"huge",       5000,   -2},
    {"gigantic",   25000,  -4},
    {"cyclopean",  50000,  -8},
}};
// clang-format on
