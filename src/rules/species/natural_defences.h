// What a creature's own body keeps off.
#pragma once

#include "rules/combat_values.h"

namespace NaturalDefence {

// Armour:     pierce, bash, cut, chop, crush, splash, vapor.
// Resistance: physical, purity, electric, burn, poison, rust, drown, choke.
// clang-format off
inline constexpr CombatValues
    skin      = {.damage = {{0, 0, 0, 0, 0, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100,   0,   0}}},
    ghostly   = {.damage = {{0, 0, 0, 0, 0, 0, 0}}, .element = {{100,   0, 100, 100, 100, 100, 100, 100}}},
    plating   = {.damage = {{8, 0, 6, 3, 8, 0, 0}}, .element = {{  0, 100, 100,  60, 100,   0, 100, 100}}},
    machine   = {.damage = {{8, 5, 6, 4, 8, 0, 0}}, .element = {{  0, 100,  90,  80, 100,   0, 100, 100}}},
    gills     = {.damage = {{0, 0, 0, 0, 0, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100, 100,   0}}},
    ooze      = {.damage = {{7, 9, 2, 0, 4, 0, 0}}, .element = {{  0, 100, 100,  40, 100, 100, 100, 100}}},
    deathless = {.damage = {{0, 0, 0, 0, 0, 0, 0}}, .element = {{ 60,   0,  50,  50,  70, 100, 100, 100}}},
    hide      = {.damage = {{0, 3, 4, 3, 0, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100,   0,   0}}},
    spines    = {.damage = {{0, 5, 0, 0, 0, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100,   0,   0}}},
    scales    = {.damage = {{6, 3, 0, 0, 8, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100,   0,   0}}},
    leathery  = {.damage = {{0, 4, 4, 0, 0, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100,   0,   0}}},
    chitin    = {.damage = {{4, 2, 4, 4, 2, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100,   0,   0}}},
    shell     = {.damage = {{4, 6, 6, 4, 4, 0, 0}}, .element = {{  0, 100,   0,   0,   0, 100,   0,   0}}},
    stuffing  = {.damage = {{9, 9, 0, 0, 8, 0, 0}}, .element = {{  0,   0,   0,   0, 100, 100, 100, 100}}};
// clang-format on

} // namespace NaturalDefence
