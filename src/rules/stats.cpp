/*
 * Reaches the attributes of a StatBlock through one table of member pointers, which access by
 * number, arithmetic, saving and loading all share. Saving and loading therefore agree on the
 * order of the bytes. Hit points are handled apart, being of a wider type, and subtraction is
 * addition with a factor of -1.
 */
#include "rules/stats.h"

#include "core/writer.h"

namespace {

using Field = std::int8_t StatBlock::*;

// Must stay in the order of Attribute, whose number is the index here. Reordering it would also
// change the saved form.
constexpr Field attributeFields[NUM_ATTRIBUTES] = {
    &StatBlock::coordination, &StatBlock::perception, &StatBlock::strength,      &StatBlock::toughness,
    &StatBlock::willpower,    &StatBlock::knowledge,  &StatBlock::concentration, &StatBlock::speed,
};

// Far beyond any creature, and small enough for every sum and product that is made of hit points.
constexpr std::int32_t mostHealth = 100'000;

Field fieldOf(Attribute attribute) {
    const int index = static_cast<int>(attribute);
    return attributeFields[index >= 0 && index < NUM_ATTRIBUTES ? index : 0];
}

StatBlock& addTimes(StatBlock& stats, const StatBlock& other, int factor) {
    for (const Field field : attributeFields) {
        // The sum is made as an int and then narrowed, so 127 + 1 gives 128, which is stored as
        // -128.
        stats.*field = static_cast<std::int8_t>(stats.*field + factor * other.*field);
    }
    stats.health += factor * other.health;
    return stats;
}

} // namespace

std::int8_t& StatBlock::at(Attribute attribute) {
    return this->*fieldOf(attribute);
}

std::int8_t StatBlock::at(Attribute attribute) const {
    return this->*fieldOf(attribute);
}

StatBlock& StatBlock::operator+=(const StatBlock& other) {
    return addTimes(*this, other, 1);
}

StatBlock& StatBlock::operator-=(const StatBlock& other) {
    return addTimes(*this, other, -1);
}

void StatBlock::save(Writer& out) const {
    for (const Field field : attributeFields) out.int8(this->*field);
    out.int32(health);
}

StatBlock StatBlock::load(Reader& in) {
    StatBlock stats;
    for (const Field field : attributeFields) stats.*field = in.int8();
    stats.health = in.int32In(-mostHealth, mostHealth);
    return stats;
}
