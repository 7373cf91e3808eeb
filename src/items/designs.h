// What a mechanic can make of a weapon and a machine part.
#pragma once

#include "items/machine_part.h"
#include "rules/item_classes.h"

struct Design {
    const char* name;
    bool keepsNoun;          // the thing's own noun follows the name
    WeaponClass weaponClass; // with `any` it suits every buildable thing
    Skill skill;
    int skillLevel;
    PartKind part;
};

// clang-format off
inline constexpr Design advancedWeapons[] = {
    // name              keeps noun weapon class          skill             level part
    {"heavy buzzsword",  false,     WeaponClass::sword,   Skill::mechanics, 8,    PartKind::buzzsawBlade},
    {"heavy chainsword", false,     WeaponClass::sword,   Skill::mechanics, 7,    PartKind::chain},
    {"heavy chainaxe",   false,     WeaponClass::axe,     Skill::mechanics, 7,    PartKind::chain},
    {"thunder",          true,      WeaponClass::any,     Skill::mechanics, 9,    PartKind::sparkPlug},
    {"power",            true,      WeaponClass::sword,   Skill::mechanics, 8,    PartKind::teslaCoil},
    {"arc lance",        false,     WeaponClass::polearm, Skill::mechanics, 8,    PartKind::teslaCoil},
    {"heavy drill",      true,      WeaponClass::polearm, Skill::mechanics, 8,    PartKind::drillBit},
    {"quake",            true,      WeaponClass::club,    Skill::mechanics, 8,    PartKind::blastingCap},
    {"blight",           true,      WeaponClass::any,     Skill::mechanics, 8,    PartKind::antnomicCylinder},
};
// clang-format on
