// The arithmetic of fighting. One record describes an attack, a defence, or what is left of an attack once it has been
// resolved against a defence.
#pragma once

#include <cstdint>

#include "core/dice.h"
#include "core/string.h"
#include "rules/enum_table.h"

enum class DamageType : std::int32_t { pierce, bash, cut, chop, crush, splash, vapor, none = 8 };
enum class Element : std::int32_t { physical, purity, electric, burn, poison, rust, drown, choke, none = 9 };

inline constexpr int NUM_DAMAGE_TYPES = 7;
inline constexpr int NUM_ELEMENTS = 8;

// Which of its records an object is asked for.
enum class CombatKind { attack, meleeDefence, missileAttack, rangedDefence };

struct CombatValues {
    const char* verb = nullptr; // of an attack, with "~" markup; null for that of its main damage type
    int accuracy = 0;
    EnumTable<DamageType, int, NUM_DAMAGE_TYPES> damage = {}; // of a defence: armour
    EnumTable<Element, int, NUM_ELEMENTS> element = {};       // percent; of a defence: resistance

    static constexpr CombatValues single(DamageType type, int amount, Element element, int percent) {
        CombatValues values;
        values.damage[type] = amount;
        values.element[element] = percent;
        return values;
    }

    constexpr void setSingle(DamageType type, int amount, Element element, int percent) {
        *this = single(type, amount, element, percent);
    }
    constexpr void clear() { *this = {}; }
    constexpr void addToHit(int bonus) { accuracy += bonus; }

    // Damage and elements only: the verb and the accuracy stay.
    void add(const CombatValues& other);
    CombatValues sum(const CombatValues& other) const;

    // The largest that is not 0, the first of equal ones; none when all are 0.
    DamageType mainWeaponType() const;
    Element mainElement() const;

    // What gets through of this attack. The result's accuracy is the margin by which it beat the defence.
    CombatValues resolve(const CombatValues& defence) const;

    // Of a resolved record. It needs both a damage type and an element to do harm, and never heals.
    Dice attackDice() const;
    int rollDamage() const;

    const char* killVerb() const; // "butchered"
    String describe() const;      // "+2 to hit, +5 to cut"
};

Dice damageDice(DamageType type, int amount);

struct DamageWords {
    const char* noun;
    const char* verb;           // may be null
    const char* killParticiple; // may be null
};

// The damage types, then the elements.
// clang-format off
inline constexpr DamageWords damageTypeTable[NUM_DAMAGE_TYPES + NUM_ELEMENTS] = {
    // noun      verb       kill participle
    {"pierce",   "stab~",   nullptr},
    {"bash",     "bash~",   "pulverised"},
    {"cut",      "slash~",  "slaughtered"},
    {"chop",     "hack~",   "butchered"},
    {"crush",    "crush~",  "crushed"},
    {"splash",   "splash~", nullptr},
    {"vapor",    "spray~",  nullptr},
    {"physical", "hit~",    nullptr},
    {"purity",   nullptr,   "cleansed"},
    {"electric", "zap~",    "electrocuted"},
    {"burn",     "burn~",   "incinerated"},
    {"poison",   "poison~", nullptr},
    {"rust",     "rust~",   nullptr},
    {"drown",    "drown~",  "drowned"},
    {"choke",    "choke~",  "suffocated"},
};
// clang-format on

// The row of damageTypeTable; `none` has no row.
const DamageWords& wordsFor(DamageType type);
const DamageWords& wordsFor(Element element);
