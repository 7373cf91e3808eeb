// Fighting, shooting, throwing and blocking, and the reward of a kill.
#include "creatures/creature.h"

#include <algorithm>

#include "creatures/flight_path.h"
#include "creatures/shot.h"
#include "objects/event.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/item_classes.h"
#include "world/map.h"

namespace {

constexpr int sneakAttackBonus = 4;
constexpr int attackTimePerTurn = 10;
constexpr int knowledgeToBlock = 4;
constexpr int blockDifficulty = 10;

void dealBlow(const Target& attacker, const Target& weapon, const CombatValues& attack, const Victim& victim,
              const CombatValues& defence) {
    const CombatValues resolved = attack.resolve(defence);
    // Made before the strike, so that it takes up both sides as they stand before the blow has any
    // effect.
    const BlowReport report(attacker, victim.target);
    if (victim.strike(resolved, attacker, weapon)) {
        // The attack's own verb, such as that of a kick, goes before the one for the main type of
        // damage left after the defence.
        report.tell(victim.verbAfter(attack.verb ? attack.verb : wordsFor(resolved.mainWeaponType()).verb));
    } else {
        report.tell(missVerb);
    }
}

// Attacks with each weapon in turn for as long as the victim stands, and answers the attack time of those used.
template <typename Attack>
int useInTurn(const std::vector<ReadyWeapon>& weapons, const Victim& victim, Attack attackWith) {
    // No weapons means no attack time, and recoverFromAttack then leaves the turn alone.
    if (weapons.empty()) return 0;
    attackWith(weapons.front());
    // If the first weapon fells the victim, the second is not used and costs no time.
    if (weapons.size() == 1 || !victim.stands()) return weapons.front().weapon->getVal(val_speed);

    attackWith(weapons.back());
    return pairedAttackTime(weapons.front().weapon, weapons.back().weapon);
}

void soundReport(const Target& gun) {
    const int noise = gun->getVal(val_noise);
    if (noise > 0) addMessage(noise == 1 ? "Blam!" : "BOOM!");
}

bool leavesRoundsWhole(const Target& gun, bool inFirstHand) {
    const auto ammoClass = static_cast<AmmoClass>(gun->getVal(val_ammoClass));
    // Arrows are spared from either hand, harpoons only when fired from the first.
    return ammoClass == AmmoClass::arrow || (ammoClass == AmmoClass::harpoon && inFirstHand);
}

} // namespace

int killReward(int worth, int victimLevel, int killerLevel) {
    int reward = worth;
    // Adds a growing share for each level of the gap and the full worth at gap 0. With worth 100,
    // victim level 3 and killer level 1, it adds 33, 50 and 100 for a total of 283. Equal levels
    // double the worth, and a victim of lower level brings the bare worth.
    for (int gap = victimLevel - killerLevel; gap >= 0; --gap) reward += worth / (gap + 1);
    return reward;
}

// Strikes either with the body or with the weapons, never both. A kick leaves the weapon list
// empty and so takes the same path as bare hands, which adds no attack time here.
bool Creature::fight(const Target& target, bool kicking) {
    const Target self = handle();
    const Victim victim(target);
    const auto weapons =
        kicking ? std::vector<ReadyWeapon>{} : readyWeapons(self, primary, secondary, CombatKind::attack);
    std::optional<CombatValues> natural = getCombatValues(CombatKind::attack);
    // Taken once, so both weapons meet the same defence.
    const CombatValues guard = victim.defence(CombatKind::meleeDefence);

    if (weapons.empty() && natural) {
        natural->addToHit(rollAccuracy(self));
        if (kicking) {
            natural->verb = "kick~";
            // Strength replaces the bash damage of the natural attack; its other kinds of damage
            // stay.
            natural->damage[DamageType::bash] = getVal(val_strength);
        }
        dealBlow(self, self, *natural, victim, guard);
    }

    recoverFromAttack(useInTurn(weapons, victim, [&](ReadyWeapon ready) {
        // Asked anew for each weapon, since the first blow may end the peace and with it the bonus
        // for the second.
        const bool sneaking = (getVal(val_combatFlags) & CombatFlag::sneakAttack) && isPeaceful(target);
        ready.values.addToHit(rollAccuracy(self) + (sneaking ? sneakAttackBonus : 0));
        dealBlow(self, ready.weapon, ready.values, victim, guard);
    }));
    return true;
}

bool Creature::shoot(const Target& target) {
    const Target self = handle();
    const Point3d aim = target->getLocation(); // taken once: the first shot may leave nothing to ask
    if (aim == OFF_MAP || getLocation() == OFF_MAP) return false;

    const auto guns = readyWeapons(self, primary, secondary, CombatKind::missileAttack);
    recoverFromAttack(useInTurn(guns, Victim(target), [&](ReadyWeapon gun) {
        gun.values.addToHit(rollAccuracy(self));
        soundReport(gun.weapon);
        fireShot(self, gun, aim, leavesRoundsWhole(gun.weapon, gun.weapon == primary));
    }));
    return true;
}

void Creature::recoverFromAttack(int attackTime) {
    // An attack time of 10 costs one ordinary turn. Multiplying first keeps the fraction: a turn
    // of 25 with attack time 15 gives 37, where dividing first would give 25.
    if (attackTime > 0 && controller) rescheduleTurn(controller, timeTaken(handle()) * attackTime / attackTimePerTurn);
}

bool Creature::block(const Target& weapon) {
    const Point3d distance = (weapon->getLocation() - getLocation()).abs();
    // The larger of the two distances counts, so diagonal neighbours are in reach: (1, 1) is near
    // enough and (2, 0) is not.
    if (std::max(distance.x, distance.y) > 1 || getVal(val_knowledge) < knowledgeToBlock) return false;

    // The skill of the weapon and that of its holder both add to the base: 2 and 5 make 17. The
    // weapon must have a holder.
    const int difficulty = blockDifficulty + weapon->getSkill(Skill::fighting, withAttribute) +
                           weapon->getTarget(rel_holder)->getSkill(Skill::fighting, withAttribute);
    if (!succeeded(rollCheck(Skill::fighting, difficulty))) return false;

    addMessage(clause(handle(), "block", weapon) + ".");
    return true;
}

bool Creature::readyMissile(const Target& thing) {
    // Null keeps the missile that was readied before, and the call still succeeds.
    if (thing) missile = thing;
    return true;
}

bool Creature::throwMissile(const Target& target) {
    const Target supply = readiedMissile();
    const Point3d start = getLocation();
    const Point3d aim = target->getLocation();
    if (!supply || start == OFF_MAP || aim == OFF_MAP) return false;

    // The last one of a stack is about to leave, so nothing stays readied; a larger stack remains
    // ready for the next throw.
    if (supply->getCount() == 1) missile = {};
    const Target thrown = supply->detach(1);
    thrown->act(msg_clearStackFlag);
    thrown->perform(msg_handledBy, handle());
    // The thrown piece is put on the thrower's own square first, which is where its flight starts.
    Map::getTile(start)->perform(msg_take, thrown);
    // The flight takes an offset and not a destination: from (2, 3) to (5, 1) it is (3, -2).
    launchFlight({.subject = thrown}, start, (aim - start).toPoint());
    return true;
}

bool Creature::collectReward(const Target& victim) {
    ASSERT(victim);
    // The gain goes through modify, which keeps experience within its cap.
    modify(killReward(victim->getVal(val_worth), victim->getVal(val_level), getVal(val_level)));
    return true;
}
