/*
 * Holds the steps that an attack is built from. A Victim and a BlowReport are made before the
 * first blow, because both record how things stood then: the one life and place, the other the
 * names. Weapons come from readyWeapons with their penalties already applied, and strike reports
 * whether any harm was passed on.
 */
#include "creatures/blow.h"

#include <cstdlib>

#include "core/dice.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/item_classes.h"

namespace {

constexpr Dice accuracyDie{1, 20, 0};

bool isOnMap(const Target& thing) {
    return thing->getLocation() != OFF_MAP;
}

std::optional<CombatValues> valuesIfReady(const Target& weapon, CombatKind kind) {
    // Only shooting asks whether the weapon can act; other kinds go straight to its combat values.
    if (!weapon || (kind == CombatKind::missileAttack && !weapon->canAct(msg_shoot))) return std::nullopt;
    return weapon->getCombatValues(kind);
}

} // namespace

// The other members are read from target, not from the moved parameter, so target must stay
// declared first.
Victim::Victim(Target aimedAt)
    : target(std::move(aimedAt)), wasAlive(target->getVal(val_alive)), wasOnMap(isOnMap(target)) {}

bool Victim::stands() const {
    // Compared with the start, not with being alive: a corpse that was aimed at still stands.
    return (target->getVal(val_alive) != 0) == wasAlive && isOnMap(target) == wasOnMap;
}

CombatValues Victim::defence(CombatKind kind) const {
    return target->getCombatValues(kind).value_or(CombatValues{});
}

bool Victim::strike(const CombatValues& resolved, const Target& attacker, const Target& weapon) const {
    if (resolved.mainWeaponType() == DamageType::none) return false;
    target->takeDamage({.values = resolved, .attacker = attacker, .weapon = weapon});
    return true;
}

const char* Victim::verbAfter(const char* hitVerb) const {
    return (target->getVal(val_alive) != 0) == wasAlive ? hitVerb : fatalVerb(target);
}

BlowReport::BlowReport(Target striker, const Target& victim)
    : attacker(std::move(striker)), seen(attacker->getVal(val_visible) || victim->getVal(val_visible)) {
    // An unseen attack leaves both names empty, and tell stays silent.
    if (!seen) return;
    subject = subjectName(attacker);
    object = objectName(victim);
}

void BlowReport::tell(const char* verb) const {
    if (seen) addMessage(subject + " " + verbFor(attacker, verb) + " " + object + ".");
}

std::vector<ReadyWeapon> readyWeapons(const Target& wielder, const Target& primary, const Target& secondary,
                                      CombatKind kind) {
    const int knacks = wielder->getVal(val_combatFlags);
    std::vector<ReadyWeapon> weapons;
    if (const auto values = valuesIfReady(primary, kind)) weapons.push_back({primary, *values});
    if (auto values = valuesIfReady(secondary, kind)) {
        const bool clumsy = !secondary->getVal(val_offHand) && !(knacks & CombatFlag::ambidextrous);
        if (clumsy) values->addToHit(-heavyOffHandPenalty);
        weapons.push_back({secondary, *values});
    }

    if (weapons.size() > 1 && !(knacks & CombatFlag::twoWeapons)) {
        // This adds to the penalty above: a heavy second weapon without either knack loses 2 + 4 =
        // 6, the primary one 4.
        for (ReadyWeapon& ready : weapons) ready.values.addToHit(-twoWeaponPenalty);
    }
    return weapons;
}

bool isPeaceful(const Target& victim) {
    return victim && victim->getVal(val_living) != victim->getVal(val_hostileToPlayer);
}

int rollAccuracy(const Target& attacker) {
    return accuracyDie.roll() + attacker->getSkill(Skill::fighting, withAttribute);
}

int pairedAttackTime(const Target& first, const Target& second) {
    const int firstTime = first->getVal(val_speed);
    // The order matters: speeds 5 and 8 give 5 + 3 = 8, but 8 and 5 give 8 + 3 = 11.
    return firstTime + std::abs(second->getVal(val_speed) - firstTime);
}
