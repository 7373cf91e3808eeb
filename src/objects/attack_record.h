// A blow on its way to a victim's takeDamage.
#pragma once

#include "core/point.h"
#include "objects/target.h"
#include "rules/combat_values.h"

struct AttackRecord {
    CombatValues values;
    Target attacker;                 // may be null
    Target weapon;                   // may be null; the creature itself for a natural attack
    const char* deathVerb = nullptr; // a participle; without one, that of the main damage type

    void add(const AttackRecord& other);

    // How far it knocks a thing that lies there. Only a creature's bare blow has the strength.
    Point pushAt(Point3d location) const;
};

// The verb for the blow that was the victim's last.
const char* fatalVerb(const Target& victim);
