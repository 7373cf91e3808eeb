/*
 * Rolls, combines, prints and stores dice.
 */
#include "core/dice.h"

#include "core/random.h"
#include "core/writer.h"

int Dice::roll() const {
    int total = bonus;
    for (int die = 0; die < count; ++die) total += randInt(sides) + 1;
    return total;
}

void Dice::add(Dice other) {
    count = static_cast<std::int8_t>(count + other.count);
    sides = static_cast<std::int8_t>(sides + other.sides);
    bonus = static_cast<std::int8_t>(bonus + other.bonus);
}

String Dice::toString() const {
    if (count == 0 || sides == 0) return "<_none>";
    String text = String(count) + "d" + sides;
    // A negative bonus brings its own sign: 2, 6 and -1 give "2d6-1", and a bonus of 0 adds
    // nothing.
    if (bonus > 0) text += "+";
    if (bonus != 0) text += bonus;
    return text;
}

void Dice::save(Writer& out) const {
    out.int8(count);
    out.int8(sides);
    out.int8(bonus);
}

// Braces guarantee evaluation from left to right, so the bytes are read in the order save wrote
// them.
void Dice::load(Reader& in) {
    *this = Dice{in.int8(), in.int8(), in.int8()};
}
