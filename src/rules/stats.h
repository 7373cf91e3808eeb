// A creature's eight attributes and its hit points.
#pragma once

#include <cstdint>

#include "rules/enum_table.h"
#include "rules/query.h"

class Reader;
class Writer;

enum class Attribute : std::int32_t {
    coordination,
    perception,
    strength,
    toughness,
    willpower,
    knowledge,
    concentration,
    speed,
};

inline constexpr int NUM_ATTRIBUTES = 8;

inline constexpr EnumTable<Attribute, const char*, NUM_ATTRIBUTES> attributeNames = {
    {"coordination", "perception", "strength", "toughness", "willpower", "knowledge", "concentration", "speed"}};

// The first eight queries ask for the current attributes.
constexpr Query queryFor(Attribute attribute) {
    return static_cast<Query>(attribute);
}

struct StatBlock {
    std::int8_t coordination = 0;
    std::int8_t perception = 0;
    std::int8_t strength = 0;
    std::int8_t toughness = 0;
    std::int8_t willpower = 0;
    std::int8_t knowledge = 0;
    std::int8_t concentration = 0;
    std::int8_t speed = 0;
    std::int32_t health = 0;

    constexpr bool operator==(const StatBlock&) const = default;

    // A number that is no attribute gives coordination.
    std::int8_t& at(Attribute attribute);
    std::int8_t at(Attribute attribute) const;

    // The attributes wrap as signed bytes.
    StatBlock& operator+=(const StatBlock& other);
    StatBlock& operator-=(const StatBlock& other);

    // 12 bytes: the attributes in order, then the hit points.
    void save(Writer& out) const;
    static StatBlock load(Reader& in);
};
