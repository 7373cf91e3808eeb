/*
 * Keeps the table of melee weapons and answers for one weapon from its row. The constructor and
 * msg_mutate choose the row through drawKind(), which sets the image with it. Damage is built up
 * in steps: ownDamage() reads the row, and getAttack() and attackValues() each start from that and
 * add the fitted part, if there is one. The two ask the part in different ways, so a part's
 * element stays an element in the first and becomes a damage in the second.
 */
#include "items/melee.h"

namespace {

// Read through two queries: eitherHand answers val_offHand, bothHands answers val_twoHanded, and
// mainHand answers no to both.
enum Grip { mainHand, eitherHand, bothHands };

struct MeleeKind {
    // The blank is part of the text: "kitchen " stands apart from its noun, while "pocket" has
    // none and runs into it as "pocketknife".
    const char* adjective;
    const char* noun;
    int cents;
    int weight;
    Grip grip;
    WeaponClass weaponClass;
    int attackTime;
    int pierce, bash, cut, chop;
    int parry;
    Material material;
    // Compared bit by bit with the request. Source::none has no bits, so such a row does not match
    // even Source::any when a class is asked for.
    Sources sources;
};

using enum WeaponClass;
using enum Material;

// clang-format off
constexpr MeleeKind meleeKinds[] = {
    // adjective   noun        cents weight grip        class    time pierce bash cut chop parry material sources
    {"meat ",      "hook",     30,   4,     eitherHand, knife,   5,   4,     0,   0,  0,   0,    steel,   Source::kitchen},
    {"gaff ",      "hook",     20,   4,     eitherHand, knife,   6,   5,     0,   0,  0,   0,    steel,   Source::none},
    {"",           "scalpel",  120,  4,     eitherHand, knife,   4,   1,     0,   2,  0,   0,    steel,   Source::laboratory},
    {"pocket",     "knife",    50,   5,     eitherHand, knife,   4,   3,     0,   2,  0,   0,    steel,   Source::none},
    {"kitchen ",   "knife",    50,   8,     eitherHand, knife,   5,   3,     1,   3,  0,   1,    steel,   Source::kitchen},
    {"heavy ",     "knife",    100,  10,    eitherHand, knife,   4,   3,     1,   4,  0,   1,    steel,   Source::none},
    {"meat ",      "cleaver",  200,  10,    eitherHand, knife,   4,   1,     1,   0,  3,   0,    steel,   Source::kitchen},
    {"",           "stiletto", 150,  5,     eitherHand, knife,   5,   4,     0,   0,  0,   0,    steel,   Source::none},
    {"wooden ",    "stake",    50,   12,    eitherHand, knife,   6,   3,     0,   0,  0,   0,    wood,    Source::outdoors},
    {"",           "machete",  400,  18,    mainHand,   sword,   4,   0,     3,   1,  4,   2,    steel,   Source::outdoors},
    {"antique ",   "sword",    2500, 25,    mainHand,   sword,   6,   4,     2,   5,  1,   3,    steel,   Source::collection},
    {"",           "cutlass",  800,  20,    mainHand,   sword,   5,   3,     2,   7,  2,   4,    steel,   Source::collection},
    {"",           "sabre",    1500, 20,    mainHand,   sword,   5,   5,     1,   5,  1,   4,    steel,   Source::none},
    {"cavalry ",   "sabre",    1800, 20,    mainHand,   sword,   5,   5,     1,   6,  1,   5,    steel,   Source::none},
    {"long",       "sword",    1400, 15,    mainHand,   sword,   5,   4,     0,   5,  1,   4,    steel,   Source::none},
    {"silver ",    "sabre",    3500, 20,    mainHand,   sword,   5,   4,     1,   6,  1,   4,    silver,  Source::collection},
    {"",           "hatchet",  600,  25,    eitherHand, axe,     5,   0,     1,   1,  3,   1,    steel,   Source::workshop},
    {"",           "tomahawk", 800,  25,    mainHand,   axe,     4,   0,     2,   1,  4,   2,    stone,   Source::none},
    {"",           "axe",      1000, 35,    bothHands,  axe,     7,   0,     3,   2,  5,   2,    steel,   Source::workshop},
    {"ceramic ",   "club",     210,  15,    eitherHand, club,    5,   0,     4,   0,  0,   0,    stone,   Source::laboratory},
    {"golf ",      "club",     10,   20,    mainHand,   club,    6,   0,     4,   0,  0,   0,    steel,   Source::outdoors},
    {"",           "wrench",   120,  25,    eitherHand, club,    5,   0,     5,   0,  0,   2,    steel,   Source::workshop},
    {"heavy ",     "wrench",   280,  35,    mainHand,   club,    6,   0,     7,   0,  0,   3,    steel,   Source::workshop},
    {"claw ",      "hammer",   140,  30,    mainHand,   club,    6,   2,     5,   0,  0,   0,    steel,   Source::workshop},
    {"",           "shovel",   80,   45,    mainHand,   club,    7,   0,     4,   3,  2,   2,    steel,   Source::outdoors},
    {"carpentry ", "hammer",   300,  35,    mainHand,   club,    6,   2,     6,   0,  0,   0,    steel,   Source::workshop},
    {"sledge ",    "hammer",   200,  50,    bothHands,  club,    8,   2,     8,   0,  0,   0,    steel,   Source::workshop},
    {"ironwood ",  "staff",    100,  35,    bothHands,  polearm, 6,   0,     4,   0,  0,   3,    wood,    Source::outdoors},
    {"ghostwood ", "staff",    800,  15,    bothHands,  polearm, 5,   0,     3,   0,  0,   4,    wood,    Source::collection},
    {"antique ",   "halberd",  1000, 75,    bothHands,  polearm, 7,   4,     3,   6,  6,   2,    steel,   Source::collection},
    {"antique ",   "spear",    800,  35,    bothHands,  polearm, 6,   8,     0,   2,  0,   1,    steel,   Source::collection},
    {"pitch",      "fork",     80,   45,    bothHands,  polearm, 6,   8,     0,   0,  0,   0,    steel,   Source::workshop},
    {"heavy ",     "harpoon",  180,  25,    mainHand,   polearm, 5,   6,     0,   1,  0,   1,    steel,   Source::sewers},
};
// clang-format on

constexpr int wholly = 100; // percent

// Knives and swords share the default image.
constexpr Image imageOf(WeaponClass weaponClass) {
    switch (weaponClass) {
    case axe:
    case club: return {'|', Colour::brown};
    case polearm: return {'\\', Colour::brown};
    default: return {')', Colour::grey};
    }
}

// Bash is left out: a club with bash 4 and nothing else does not break the skin.
bool breaksSkin(const CombatValues& blow) {
    return blow.damage[DamageType::pierce] || blow.damage[DamageType::cut] || blow.damage[DamageType::chop];
}

} // namespace

// Draws up to 100 kinds. WeaponClass::any accepts the first, whatever its sources. A named class
// needs a shared source as well: for a sword from Source::any, the machete, antique sword, cutlass
// and silver sabre suit, but the plain sabre, cavalry sabre and longsword do not. If no draw
// suits, the last kind stays, so the class asked for is not guaranteed.
Melee::Melee(const ItemRequest& request, WeaponClass weaponClass, Sources sources) : Weapon(request) {
    drawUntil([&] { drawKind(); },
              [&] {
                  const MeleeKind& row = meleeKinds[kind];
                  return weaponClass == WeaponClass::any || (row.weaponClass == weaponClass && row.sources & sources);
              });
}

Melee::Melee(ObjectReader& in) : Weapon(in) {
    // Read as a row number and checked against the table's size; moving rows would change the
    // weapons in saved games.
    kind = loadKind(in, meleeKinds);
}

const char* Melee::adjective() const {
    return meleeKinds[kind].adjective;
}

const char* Melee::noun() const {
    return meleeKinds[kind].noun;
}

void Melee::drawKind() {
    kind = randomKind(meleeKinds);
    image = imageOf(meleeKinds[kind].weaponClass);
}

bool Melee::perform(Message message, Target other) {
    // The new kind and image are in place before Weapon handles the message.
    if (message == msg_mutate) drawKind();
    return Weapon::perform(message, other);
}

int Melee::getVal(Query query) const {
    const MeleeKind& row = meleeKinds[kind];
    switch (query) {
    case val_speed: return row.attackTime;
    case val_drawn: return row.weaponClass == sword;
    case val_offHand: return row.grip == eitherHand;
    case val_twoHanded: return row.grip == bothHands;
    case val_weaponUse: return WeaponUse::melee;
    // The row's weight comes on top of what Weapon reports, so the base value must not include it
    // already.
    case val_carriedWeight: return Weapon::getVal(query) + row.weight;
    case val_price: return priceFromBase(row.cents);
    case val_weaponClass: return static_cast<int>(row.weaponClass);
    default: return Weapon::getVal(query);
    }
}

// The item's level counts towards fighting alone. A weapon of level 2 with a metal spike fitted
// gives 2 + 1 = 3.
int Melee::getSkill(Skill skill, SkillSum sum) const {
    if (skill != Skill::fighting) return 0;
    return getItemLevel() + (fittedPart() ? fittedPart()->getSkill(skill, sum) : 0);
}

AttackRecord Melee::getAttack() const {
    // The holder and the weapon itself go into the record along with the damage. The part's attack
    // is added afterwards and keeps its element apart.
    AttackRecord attack{ownDamage(), getTarget(rel_holder), handle()};
    if (fittedPart()) attack.add(fittedPart()->getAttack());
    return attack;
}

std::optional<CombatValues> Melee::getCombatValues(CombatKind wanted) const {
    switch (wanted) {
    case CombatKind::attack: return attackValues();
    // Parry is handed over as the accuracy of the defence: 4 for a cutlass, 0 for a pitchfork.
    case CombatKind::meleeDefence: return CombatValues{.accuracy = meleeKinds[kind].parry};
    default: return std::nullopt;
    }
}

CombatValues Melee::ownDamage() const {
    const MeleeKind& row = meleeKinds[kind];
    // Filled by position, so the order pierce, bash, cut, chop must agree with the numbering of
    // DamageType.
    CombatValues values{.damage = {{row.pierce, row.bash, row.cut, row.chop}}};
    values.element[Element::physical] = wholly;
    return values;
}

// The part must be added before the test for broken skin, since it can change the outcome. A
// ghostwood staff has only bash 3 and gets no purity; with a buzzsaw blade fitted it also has cut
// 5, so its wood brings purity to 100. A wooden stake, with pierce 3, gets it without any part.
CombatValues Melee::attackValues() const {
    CombatValues values = ownDamage();
    // A part that answers nullopt adds a default CombatValues.
    if (fittedPart()) values.add(fittedPart()->getCombatValues(CombatKind::attack).value_or(CombatValues()));

    const Material material = meleeKinds[kind].material;
    // Only the weapon's own material counts here, not what the part is made of. Purity is set, not
    // added, and the physical share stays at 100 beside it.
    if ((material == wood || material == silver) && breaksSkin(values)) values.element[Element::purity] = wholly;
    return values;
}
