// How the air of a level smells, by its odour level.
#pragma once

#include <algorithm>
#include <array>

inline constexpr std::array odourTable = {"clean", "stale", "rotten", "foul", "fetid", "noisome", "mephitic"};

// The sewers grow fouler with every depth, and go deeper than there are words: the last word serves for the rest.
constexpr const char* odourWord(int odourLevel) {
    return odourTable[std::clamp(odourLevel, 0, static_cast<int>(odourTable.size()) - 1)];
}
