// The numbers that creatures and their gear tell one another through getVal.
#pragma once

#include <cstdint>

// val_ammoClass: a gun takes the rounds of its own class.
enum class AmmoClass : std::int32_t {
    any = 0, // in a request; also the answer of whatever is neither gun nor round
    lightPistol = 1,
    heavyPistol = 2,
    rifle = 3,
    shotgun = 4,
    harpoon = 5,
    needle = 6,
    grenade = 7,
    arrow = 8,
};

// val_weaponClass, of melee weapons.
enum class WeaponClass : std::int32_t {
    any = 0,   // in a request; also the answer of whatever is no melee weapon
    knife = 2, // and hooks
    sword = 3,
    axe = 4,
    club = 5,    // and hammers
    polearm = 7, // and staffs
};

// val_weaponUse
namespace WeaponUse {
enum Bits : std::int32_t {
    melee = 0x1,
    ranged = 0x2,
};
} // namespace WeaponUse

// val_combatFlags: the knacks of a character's class.
namespace CombatFlag {
enum Bits : std::int32_t {
    ambidextrous = 0x01, // no penalty for a heavy weapon in the off hand
    farShot = 0x02,      // half as much range again
    sneakAttack = 0x20,  // a bonus against the living that are not hostile
    twoWeapons = 0x80,   // no penalty for using two weapons at once
};
} // namespace CombatFlag
