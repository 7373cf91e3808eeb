// The seven classes that a new character chooses from.
#pragma once

#include <cstdint>

#include "core/string.h"
#include "rules/reputation.h"
#include "rules/skill.h"

// The rows of classTable, in menu order.
enum class ClassId { aviator, deserter, engineer, gunslinger, priest, seaLancer, witchHunter };

inline constexpr int NUM_CLASSES = 7;

// Things are given by their names, and null stands for none.
struct CharacterClass {
    struct Gun {
        const char* name = nullptr;
        const char* ammunition = nullptr; // null for any that fits
    };

    const char* name;
    char key;
    Colour colour;
    Attribute attributes[2]; // each begins one higher,
    Skill skills[3];         // and so does each of these
    Reputation reputation;
    std::int32_t classFlags = 0;
    std::int32_t combatFlags = 0;
    const char* ammunitionHolder = nullptr;
    Gun guns[2] = {};
    const char* melee;
    const char* clothing[4];
    const char* description;

    bool reliesOnIncompleteSkills() const;

    // The weapons and the clothing, as a sentence.
    String describeEquipment() const;
};

extern const EnumTable<ClassId, CharacterClass, NUM_CLASSES> classTable;
