// What a creature answers about itself: its figures, its skills, and its values in a fight.
#include "creatures/creature.h"

#include <algorithm>
#include <limits>

#include "core/random.h"
#include "creatures/blow.h"
#include "objects/messages.h"
#include "rules/item_classes.h"

namespace {

constexpr Dice checkDie{1, 20, 0};
constexpr int baseDefence = 10;
constexpr int weightPerPointOfAthletics = 40;
constexpr int buoyancy = 5; // a body that floats weighs this many times less in water
constexpr int nutritionPerBulk = 150;
constexpr MoneyUnits priceOfCorpse = 10;
// The largest sum in dollars that still fits MoneyUnits once converted, so that val_price can turn
// worth() into units without overflow.
constexpr int mostWorth = std::numeric_limits<MoneyUnits>::max() / unitsPerDollar;

// The armour against pierce, bash, cut and chop, the best and the worst counting half.
int typicalArmour(const CombatValues& defence) {
    // Armours of 10, 20, 30 and 40 give (2 * 100 - 10 - 40) / 2 = 75, which is 5 + 20 + 30 + 20.
    // Doubling first keeps the halves exact until the one division. The result is a weighted sum,
    // not an average.
    const auto armours = {defence.damage[DamageType::pierce], defence.damage[DamageType::bash],
                          defence.damage[DamageType::cut], defence.damage[DamageType::chop]};
    int sum = 0;
    for (const int armour : armours) sum += armour;
    return (2 * sum - std::min(armours) - std::max(armours)) / 2;
}

int prowessWith(const CombatValues& defence, int bareProwess) {
    constexpr int bestArmour = 50;
    constexpr int armourWeight = 5;
    int prowess = bareProwess;
    const int armour = std::min(typicalArmour(defence), bestArmour);
    // The bonus grows steeply towards the cap: a prowess of 40 gains 200 / 25 = 8 at armour 26,
    // but 200 / 1 = 200 at armour 50. The cap keeps the divisor at 1 or more.
    if (armour > 1) prowess += armourWeight * prowess / (bestArmour + 1 - armour);

    const int physical = defence.element[Element::physical];
    // Starting at minus physical cancels the physical entry that the loop adds, which leaves the
    // sum of the other resistances. With physical 50 and others 20 the bonus is 50 * 20 / 100 =
    // 10; a negative product counts as zero.
    int others = -physical;
    for (const int resistance : defence.element) others += resistance;
    return prowess + std::max(0, others * physical) / 100;
}

} // namespace

int Creature::getVal(Query query) const {
    // Queries in this range double as Attribute values, so the two enumerations must keep matching
    // numbers and order.
    if (query >= val_coordination && query <= val_speed) return stats.at(static_cast<Attribute>(query));

    switch (query) {
    case val_health: return stats.health;
    case val_isCreature: return true;
    case val_living:
    case val_alive: return isAlive();
    case val_aliveUnseen: return stats.health != 0 && !RawTarget::getVal(val_visible);
    case val_hostileToPlayer: return isAlive() && canAct(msg_isHostile);
    case val_kind: return static_cast<int>(species);
    case val_sex: return static_cast<int>(sex);
    case val_level: return level;
    // Orders by class and then by species, with the dead among the food. Species numbers must stay
    // below sortKeysPerClass, or neighbouring classes would overlap.
    case val_sortKey: return (isAlive() ? gettype() : tg_food) * sortKeysPerClass + static_cast<int>(species);

    case val_size: return static_cast<int>(speciesInfo().size);
    case val_material: return static_cast<int>(speciesInfo().material);
    case val_fleshAndBlood: return speciesInfo().material == Material::flesh && speciesInfo().blood == Material::blood;
    case val_diet: return speciesInfo().diet;
    case val_foodClass: return foodClass();
    case val_nutrition: return stats.toughness * stats.strength * nutritionPerBulk;

    // The mount is left out here but counted for the weight in water.
    case val_carriedWeight: return bodyWeight() + Item::getVal(query) + sumOverGear(query);
    case val_weightInWater:
        // Only the body is buoyant. One of 1000 that floats counts as 200, while belongings, gear
        // and mount keep their full weight.
        return bodyWeight() / (getVal(val_floats) ? buoyancy : 1) + Item::getVal(query) + sumOverGearAndMount(query);
    case val_notBurdened:
        // Decides in swim() between swimming and drowning. Athletics of 10 bears less than 400; a
        // weight of exactly 400 is already a burden.
        return weightPerPointOfAthletics * getSkill(Skill::athletics, withAttribute) > getVal(val_weightInWater);

    case val_money: return Item::getVal(query) + sumOverGearAndMount(query);
    case val_price: return isAlive() ? fromDollars(worth()) : priceOfCorpse;
    case val_worth: return worth();

    case val_defenceBase:
        return baseDefence + getSkill(Skill::fighting, withAttribute) + getSkill(Skill::acrobatics, skillAlone);
    case val_missileReady: return !readiedMissile().isNull();
    case val_meleeSpeed: return weaponSpeed(WeaponUse::melee);
    case val_rangedSpeed: return weaponSpeed(WeaponUse::ranged);
    default: return Item::getVal(query);
    }
}

Target Creature::getTarget(Relation relation) const {
    switch (relation) {
    case rel_mount: return mount;
    case rel_container: return handle();
    default: return Item::getTarget(relation);
    }
}

int Creature::genderBySex() const {
    // A corpse is spoken of as "it", whatever its sex was.
    if (!isAlive() || sex == Sex::unspecified) return gender_neuter;
    return sex == Sex::male ? gender_male : gender_female;
}

int Creature::sumOverGear(Query query) const {
    int sum = 0;
    for (const Target& thing : gear()) sum += thing->getVal(query);
    return sum;
}

int Creature::sumOverGearAndMount(Query query) const {
    return sumOverGear(query) + (mount ? mount->getVal(query) : 0);
}

int Creature::bodyWeight() const {
    return materialTable[speciesInfo().material].density * sizeTable[speciesInfo().size].weight / 100;
}

// Multiplies menace by prowess. Health 20 and attack 5 at 100 percent give a menace of 25; with a
// prowess of 40 that makes 25 * 40 / 10 = 100. The product is taken in 64 bits and clamped before
// it is narrowed to int.
int Creature::worth() const {
    const SpeciesInfo& row = speciesInfo();
    const int bareProwess =
        maxStats.coordination + maxStats.strength + maxStats.speed + level + sizeTable[row.size].modifier;
    const std::int64_t menace = (maxStats.health + row.attackAmount) * row.elementPercent / 100;
    const std::int64_t value = menace * prowessWith(defence(CombatKind::meleeDefence), bareProwess) / 10;
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, mostWorth));
}

// Two weapons that both serve the use share a paired time, and one alone gives its own speed. Zero
// means that neither hand holds a weapon for this use.
int Creature::weaponSpeed(int use) const {
    const auto serves = [use](const Target& weapon) { return weapon && (weapon->getVal(val_weaponUse) & use); };
    if (serves(primary)) return serves(secondary) ? pairedAttackTime(primary, secondary) : primary->getVal(val_speed);
    return serves(secondary) ? secondary->getVal(val_speed) : 0;
}

FoodClasses Creature::foodClass() const {
    const FoodClasses ofMaterial = materialTable[speciesInfo().material].foodClasses;
    if (ofMaterial != FoodClass::anyFlesh) return ofMaterial;
    // Flesh is told apart by what the creature itself eats: any flesh in its diet makes it
    // predator meat.
    return speciesInfo().diet & FoodClass::anyFlesh ? FoodClass::predatorMeat : FoodClass::meat;
}

int Creature::getSkill(Skill skill, SkillSum sum) const {
    if (skill == Skill::none) return 0;

    int total = sum == withAttribute ? stats.at(skillTable[skill].attribute) : 0;
    // These two skills depend on size and return before the gear is added. For the others each
    // piece of gear contributes, even when the creature's own attribute is left out.
    if (skill == Skill::fighting || skill == Skill::marksmanship) return total + sizeTable[speciesInfo().size].modifier;
    for (const Target& thing : gear()) total += thing->getSkill(skill, withAttribute);
    return total;
}

// The extremes of the die only colour the result. With skill 10 against 11 a roll of 1 still
// succeeds; with skill 5 against 26 a roll of 20 is a plain failure.
Check Creature::rollCheck(Skill skill, int difficulty) {
    const int roll = checkDie.roll();
    if (roll + getSkill(skill, withAttribute) < difficulty) return roll == 1 ? Check::fumble : Check::failure;
    return roll == checkDie.sides ? Check::triumph : Check::success;
}

std::optional<CombatValues> Creature::getCombatValues(CombatKind kind) const {
    switch (kind) {
    case CombatKind::attack: return naturalAttack();
    // Empty values, not nullopt, which the natural attack uses for a species that has none.
    case CombatKind::missileAttack: return CombatValues{};
    case CombatKind::meleeDefence:
    case CombatKind::rangedDefence: return defence(kind);
    }
    return std::nullopt;
}

std::optional<CombatValues> Creature::naturalAttack() const {
    const SpeciesInfo& row = speciesInfo();
    if (row.attackMask == 0) return std::nullopt;

    CombatValues values;
    values.element[row.attackElement] = row.elementPercent;
    // One of the species' attack forms is drawn at random on each call, so two calls may differ in
    // verb and damage type. Callers that need a consistent blow must keep the result.
    const int bit = randomBit(row.attackMask);
    if (const NaturalAttackInfo* attack = findNaturalAttack(bit)) {
        values.verb = attack->verb;
        values.damage[attack->type] = row.attackAmount;
    } else {
        addMessage(String("Damage type ") + bit + " is not implemented.");
    }
    return values;
}

CombatValues Creature::defence(CombatKind kind) const {
    int evasion = getSkill(Skill::acrobatics, withAttribute);
    // In melee the better of acrobatics and fighting counts, at range acrobatics alone. With 4 and
    // 7 the accuracy is 10 + 7 = 17 in melee and 14 at range, before hide and gear are added.
    if (kind == CombatKind::meleeDefence) evasion = std::max(evasion, getSkill(Skill::fighting, withAttribute));

    CombatValues values{.accuracy = baseDefence + evasion};
    if (const CombatValues* hide = speciesInfo().naturalDefence) values.add(*hide);
    for (const Target& thing : gear()) {
        if (const auto protection = thing->getCombatValues(kind)) values.add(*protection);
    }
    return values;
}
