// What the classes of things have in common: drawing a kind, reading one back, and a few shared measures.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/random.h"
#include "objects/raw_target.h"

// Where a kind of weapon or garment is at home. A request for one class of them names the sources that it accepts.
using Sources = std::uint32_t;

namespace Source {
enum Bits : Sources {
    none = 0,
    sewers = 1 << 6,
    kitchen = 1 << 16,
    workshop = 1 << 17,
    laboratory = 1 << 18,
    outdoors = 1 << 19,
    collection = 1 << 20,
    any = 0xffffffff,
};
} // namespace Source

// Draws kinds until one suits. If none does within the limit, the last one drawn stays.
void drawUntil(auto draw, auto suits) {
    constexpr int mostDraws = 100;
    for (int draws = 0; draws < mostDraws; ++draws) {
        draw();
        if (suits()) return;
    }
}

// Lists and menus show every detail of a name; sentences leave some out.
constexpr bool isLabel(NameForm form) {
    return form == NameForm::label || form == NameForm::stackLabel;
}

// Of a container, or a drink, that is made of it.
constexpr int weightOfMeasure(Material material) {
    constexpr int densityPerWeight = 10;
    return materialTable[material].density / densityPerWeight;
}

// A row of the table, stored as one byte.
int loadKind(Reader& in, const auto& table) {
    return in.int8In(0, static_cast<int>(std::size(table)) - 1);
}

int randomKind(const auto& table) {
    return randInt(static_cast<int>(std::size(table)));
}
