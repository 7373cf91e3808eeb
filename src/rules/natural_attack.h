// The ways in which a creature fights without a weapon.
#pragma once

#include <cstdint>

#include "rules/combat_values.h"

using NaturalAttacks = std::int32_t;

namespace NaturalAttack {
// Each attack has a bit of its own, so one NaturalAttacks value can hold a set: claw and bite
// together are 0x4 | 0x8 = 0xc. A new attack needs an unused bit and also a row in
// naturalAttackTable, or findNaturalAttack will not know it.
enum Bits : NaturalAttacks {
    hit = 0x1,
    kick = 0x2,
    claw = 0x4,
    bite = 0x8,
    peck = 0x10,
    butt = 0x20,
    gore = 0x40,
    spit = 0x80,
    sting = 0x100,
    choke = 0x200,
    crush = 0x400,
    touch = 0x800,
    spray = 0x1000,
};
} // namespace NaturalAttack

struct NaturalAttackInfo {
    // Exactly one attack, not a set.
    NaturalAttacks bit;
    const char* verb;
    DamageType type;
};

// clang-format off
inline constexpr NaturalAttackInfo naturalAttackTable[] = {
    {NaturalAttack::hit,   "hit~",   DamageType::bash},
    {NaturalAttack::kick,  "kick~",  DamageType::bash},
    {NaturalAttack::claw,  "claw~",  DamageType::cut},
    {NaturalAttack::bite,  "bite~",  DamageType::pierce},
    {NaturalAttack::peck,  "peck~",  DamageType::pierce},
    {NaturalAttack::butt,  "butt~",  DamageType::bash},
    {NaturalAttack::gore,  "gore~",  DamageType::pierce},
    {NaturalAttack::spit,  "spit~",  DamageType::splash},
    {NaturalAttack::sting, "sting~", DamageType::splash},
    {NaturalAttack::choke, "choke~", DamageType::crush},
    {NaturalAttack::crush, "crush~", DamageType::crush},
    {NaturalAttack::touch, "touch~", DamageType::splash},
    {NaturalAttack::spray, "spray~", DamageType::vapor},
};
// clang-format on

// Null for a bit that is no attack.
constexpr const NaturalAttackInfo* findNaturalAttack(NaturalAttacks bit) {
    for (const NaturalAttackInfo& attack : naturalAttackTable) {
        // The whole value must match, so a set such as 0xc finds nothing; take it apart and ask
        // for one bit at a time. The pointer leads into the constant table, so it stays valid and
        // must not be freed.
        if (attack.bit == bit) return &attack;
    }
    return nullptr;
}
