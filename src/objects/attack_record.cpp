/*
 * Combines attack records and works out the push of a blow from where the weapon is.
 */
#include "objects/attack_record.h"

#include "objects/raw_target.h"

void AttackRecord::add(const AttackRecord& other) {
    values.add(other.values);
    // The first verb found stays; later records only fill a gap.
    if (!deathVerb) deathVerb = other.deathVerb;
}

Point AttackRecord::pushAt(Point3d location) const {
    if (!weapon) return {};
    const Point3d away = location - weapon->getLocation();
    const int strength = weapon->getVal(val_strength);
    // With strength 3, a target one step away along x is pushed by 3, one two steps away by 6.
    return {away.x * strength, away.y * strength};
}

const char* fatalVerb(const Target& victim) {
    return victim->getVal(val_fleshAndBlood) ? "kill~" : "destroy~";
}
