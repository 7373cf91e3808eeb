// Dice, the form of every random amount: so many rolls of a die with so many sides, plus a bonus.
#pragma once

#include <cstdint>

#include "core/string.h"

class Reader;
class Writer;

struct Dice {
    std::int8_t count = 0;
    std::int8_t sides = 0;
    std::int8_t bonus = 0;

    int roll() const;
    void add(Dice other);    // field by field
    String toString() const; // "2d6+1"
    bool operator==(const Dice&) const = default;

    // Three bytes, any of which is a sound value.
    void save(Writer& out) const;
    void load(Reader& in);
};
