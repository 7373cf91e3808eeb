/*
 * Carries a blow from its raw numbers to the damage done. resolve() sets an attack against a
 * defence, and attackDice() and rollDamage() work on the record that it returns. Only the
 * strongest damage type and the strongest element count in the roll, though all of them are
 * resolved.
 */
#include "rules/combat_values.h"

#include <algorithm>

namespace {

constexpr int fullPercent = 100;
constexpr int marginPerBonusPoint = 4;

template <typename Id, int count>
void addEach(EnumTable<Id, int, count>& values, const EnumTable<Id, int, count>& more) {
    for (int i = 0; i < count; ++i) values.rows[i] += more.rows[i];
}

// Zeros are skipped even beside negative values: -2 and 0 give the row of the -2. Only a strictly
// larger value replaces the one found, so the first of equals wins.
template <typename Id, int count>
Id largestNonZero(const EnumTable<Id, int, count>& values) {
    Id largest = Id::none;
    for (int i = 0; i < count; ++i) {
        const int value = values.rows[i];
        if (value != 0 && (largest == Id::none || value > values[largest])) largest = static_cast<Id>(i);
    }
    return largest;
}

// A blow that wins by at least the armour's worth lands cleanly; any other loses what it lacks for that. Armour that
// is stronger than the blow takes the difference off in either case.
int amountThrough(int amount, int armour, int margin) {
    // With amount 5 and armour 3, a margin of 3 is clean and lets all 5 through, while a margin of
    // 1 lacks 2 and lets 3 through. With amount 4, armour 5 and margin 5 the blow is clean, but
    // the stronger armour still takes 1 and leaves 3.
    const bool clean = margin > 0 && margin >= armour;
    const int lacking = clean ? 0 : armour - margin;
    return std::max(0, amount - lacking - std::max(0, armour - amount));
}

Dice wrappedDice(int count, int sides, int bonus) {
    // Only values from -128 to 127 come through these casts unchanged.
    return {static_cast<std::int8_t>(count), static_cast<std::int8_t>(sides), static_cast<std::int8_t>(bonus)};
}

// Armour that stops all damage, or full resistance, leaves a main type of none, and then even a
// large accuracy bonus does nothing.
bool canHarm(const CombatValues& values) {
    return values.mainWeaponType() != DamageType::none && values.mainElement() != Element::none;
}

} // namespace

void CombatValues::add(const CombatValues& other) {
    addEach(damage, other.damage);
    addEach(element, other.element);
}

// The total keeps the verb and accuracy of the record it is called on.
CombatValues CombatValues::sum(const CombatValues& other) const {
    CombatValues total = *this;
    total.add(other);
    return total;
}

DamageType CombatValues::mainWeaponType() const {
    return largestNonZero(damage);
}

Element CombatValues::mainElement() const {
    return largestNonZero(element);
}

CombatValues CombatValues::resolve(const CombatValues& defence) const {
    CombatValues result;
    // Must come first: this margin decides how much of every damage type gets through below.
    result.accuracy = accuracy - defence.accuracy;
    for (int i = 0; i < NUM_DAMAGE_TYPES; ++i) {
        result.damage.rows[i] = amountThrough(damage.rows[i], defence.damage.rows[i], result.accuracy);
    }
    for (int i = 0; i < NUM_ELEMENTS; ++i) {
        // Resistance is subtracted, not multiplied: 100 percent against 30 leaves 70.
        result.element.rows[i] = std::clamp(element.rows[i] - defence.element.rows[i], 0, fullPercent);
    }
    return result;
}

Dice CombatValues::attackDice() const {
    if (!canHarm(*this)) return {};
    const DamageType type = mainWeaponType();
    Dice dice = damageDice(type, damage[type]);
    // The division drops the fraction, so a margin of 7 adds 1 and one of 3 adds nothing.
    dice.add(wrappedDice(0, 0, accuracy / marginPerBonusPoint));
    return dice;
}

int CombatValues::rollDamage() const {
    if (!canHarm(*this)) return 0;
    // A roll of 9 at 70 percent gives 6. The roll itself can be negative, as piercing dice have a
    // negative bonus, hence the floor of 0.
    return std::max(0, element[mainElement()] * attackDice().roll() / fullPercent);
}

const char* CombatValues::killVerb() const {
    const DamageType type = mainWeaponType();
    // Some types, such as pierce, have no participle of their own and fall back to "killed".
    const char* participle = type == DamageType::none ? nullptr : wordsFor(type).killParticiple;
    return participle ? participle : "killed";
}

String CombatValues::describe() const {
    String text;
    // A negative accuracy brings its own sign; 0 is left out.
    if (accuracy != 0) text = String(accuracy > 0 ? "+" : "") + accuracy + " to hit";
    const DamageType type = mainWeaponType();
    if (type == DamageType::none) return text;
    return text + (text.isEmpty() ? "+" : ", +") + damage[type] + " to " + wordsFor(type).noun;
}

// The same amount spreads differently by type: 3 gives 3d4-4 for pierce, from -1 to 8, but 1d3+4
// for bash, from 5 to 7. Without a positive amount there are no dice, whatever the type.
Dice damageDice(DamageType type, int amount) {
    if (amount <= 0) return {};
    switch (type) {
    case DamageType::pierce: return wrappedDice(amount, 4, -(amount + 1));
    case DamageType::bash: return wrappedDice(1, amount, amount + 1);
    case DamageType::cut: return wrappedDice(2, amount + 1, 0);
    case DamageType::chop: return wrappedDice(amount, 3, 0);
    case DamageType::crush: return wrappedDice(1, 2 * amount, 2);
    case DamageType::splash: return wrappedDice(1, 2 * amount + 4, -2);
    case DamageType::vapor: return wrappedDice(1, 2 * amount + 2, 0);
    default: UNREACHABLE();
    }
}

const DamageWords& wordsFor(DamageType type) {
    ASSERT(type != DamageType::none);
    return damageTypeTable[static_cast<int>(type)];
}

const DamageWords& wordsFor(Element element) {
    ASSERT(element != Element::none);
    // The elements' rows follow the seven damage types, so burn, number 3, is at row 10. Both
    // enums must keep the table's order.
    return damageTypeTable[NUM_DAMAGE_TYPES + static_cast<int>(element)];
}
