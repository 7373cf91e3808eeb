/*
 * Gives each round a row of one table, from which its class, colour, price, weight and cloud are
 * taken. A round is either fresh or fired: msg_shoot marks it as fired, msg_fight then lets it
 * strike as a missile of its holder, and msg_reinsert makes it burst and vanish. A fresh round
 * behaves as an ordinary item in these cases. Kind and flag are saved and must both agree before
 * rounds stack.
 */
#include "items/ammo.h"

#include "items/kinds.h"
#include "items/makers.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/money.h"

namespace {

// The saved game holds a row's position in the table, so moving a row would turn saved rounds into
// other kinds.
struct AmmoKind {
    const char* name;
    AmmoClass ammoClass;
    Colour colour;
    MoneyUnits price;
    int weight;
    // Answered to val_shots: a shotgun shell gives 6, the other rows 1.
    int projectiles;
    Material cloud = Material::none; // what it leaves where it comes down
};

// clang-format off
constexpr AmmoKind ammoKinds[] = {
    // name                   class                   colour             price           weight shots cloud
    {"#light pistol bullet~", AmmoClass::lightPistol, Colour::blue,      fromUnits(44),  1,     1},
    {"#heavy pistol bullet~", AmmoClass::heavyPistol, Colour::lightBlue, fromUnits(44),  1,     1},
    {"#silver bullet~",       AmmoClass::lightPistol, Colour::white,     fromCents(44),  1,     1},
    {"#rifle bullet~",        AmmoClass::rifle,       Colour::green,     fromUnits(70),  1,     1},
    {"#shotgun shell~",       AmmoClass::shotgun,     Colour::brown,     fromUnits(112), 1,     6},
    {"#light harpoon~",       AmmoClass::harpoon,     Colour::grey,      fromCents(20),  2,     1},
    {"#needle slug~",         AmmoClass::needle,      Colour::red,       fromUnits(140), 1,     1},
    {"#barb slug~",           AmmoClass::needle,      Colour::pink,      fromUnits(280), 1,     1},
    {"#grenade~",             AmmoClass::grenade,     Colour::yellow,    fromDollars(2), 4,     1},
    {"#smoke bomb~",          AmmoClass::grenade,     Colour::silver,    fromCents(90),  4,     1,    Material::smoke},
    {"#gas grenade~",         AmmoClass::grenade,     Colour::orange,    fromCents(120), 4,     1,    Material::poison},
    {"#arrow~",               AmmoClass::arrow,       Colour::indigo,    fromUnits(22),  1,     1},
};
// clang-format on

constexpr CombatValues missileValues = [] {
    // Shared by the whole table: an arrow and a rifle bullet have the same missile values.
    CombatValues values = CombatValues::single(DamageType::pierce, 8, Element::physical, 100);
    values.accuracy = -8;
    return values;
}();

// In flight nobody can tell more than this.
const char* firedName(AmmoClass ammoClass) {
    switch (ammoClass) {
    case AmmoClass::harpoon: return "#harpoon~";
    case AmmoClass::shotgun: return "#shot~";
    case AmmoClass::arrow: return "#arrow~";
    default: return "#bullet~";
    }
}

} // namespace

Ammo::Ammo(const ItemRequest& request, AmmoClass ammoClass) : Item(request) {
    // Draws again until the class fits. A request for lightPistol can yield a light pistol bullet
    // or a silver bullet; with any, the first draw stands.
    drawUntil([&] { drawKind(); },
              [&] { return ammoClass == AmmoClass::any || ammoKinds[kind].ammoClass == ammoClass; });
}

Ammo::Ammo(ObjectReader& in) : Item(in), kind(loadKind(in, ammoKinds)), fired(in.flag()) {}

void Ammo::save(Writer& out) const {
    Item::save(out);
    out.int8(static_cast<std::int8_t>(kind));
    out.flag(fired);
}

String Ammo::getName(NameForm form) const {
    const AmmoKind& row = ammoKinds[kind];
    return (fired ? firedName(row.ammoClass) : row.name) + Item::getName(form);
}

bool Ammo::perform(Message message, Target other) {
    switch (message) {
    // Only marks the round; the blow itself comes with msg_fight.
    case msg_shoot: fired = true; return true;
    case msg_fight: return strike(other);
    // A fired round does not reach the base class here, as burst takes it out of the world.
    case msg_reinsert: return fired ? burst() : Item::perform(message, other);
    case msg_mutate: drawKind(); break;
    // The flag set here is what makes a grenade burst at a later msg_reinsert, even if it was
    // never shot.
    case msg_setStackFlag: fired = fired || ammoKinds[kind].ammoClass == AmmoClass::grenade; break; // it has landed
    default: break;
    }
    return Item::perform(message, other);
}

int Ammo::getVal(Query query) const {
    const AmmoKind& row = ammoKinds[kind];
    switch (query) {
    case val_price: return row.price;
    case val_ammoClass: return static_cast<int>(row.ammoClass);
    case val_kind: return kind;
    case val_shots: return row.projectiles;
    case val_carriedWeight:
    // Both queries add the base class's carried weight, so a round weighs the same in water as in
    // the hand.
    case val_weightInWater: return row.weight + Item::getVal(val_carriedWeight);
    default: return Item::getVal(query);
    }
}

bool Ammo::stacksWith(const Target& other) const {
    if (!Item::stacksWith(other)) return false;
    const auto round = other.as<Ammo>();
    // A stack has one flag for all its rounds, so fired and fresh ones must stay apart.
    return round->kind == kind && round->fired == fired;
}

AttackRecord Ammo::getAttack() const {
    if (!fired) return Item::getAttack();
    // The blow counts as the holder's, with the round as the weapon.
    return {.attacker = getTarget(rel_holder), .weapon = handle(), .deathVerb = "shot"};
}

std::optional<CombatValues> Ammo::getCombatValues(CombatKind wanted) const {
    if (wanted != CombatKind::missileAttack) return std::nullopt;
    return missileValues;
}

void Ammo::drawKind() {
    // The colour belongs to the row, so whatever changes the kind should come through here.
    kind = randomKind(ammoKinds);
    image.colour = ammoKinds[kind].colour;
}

// Deals the damage of getAttack and tells of it. A fired round names its holder as the one who
// shoots; otherwise the round itself is the one that hits.
bool Ammo::strike(const Target& victim) {
    // Both are named first: the blow may turn the victim into a corpse.
    const Target attacker = fired ? getTarget(rel_holder) : handle();
    const String subject = subjectName(attacker);
    const String object = objectName(victim);

    const int wasAlive = victim->getVal(val_alive);
    victim->takeDamage(getAttack());
    const char* verb = fired ? "shoot~" : "hit~";
    // Comparing before and after picks the fatal verb only for a blow that ended a life; a victim
    // that was not alive to begin with gets the plain verb.
    if (victim->getVal(val_alive) != wasAlive) verb = fatalVerb(victim);

    // It is enough that either the round or the victim can be seen.
    if (getVal(val_visible) || victim->getVal(val_visible)) {
        addMessage(subject + " " + verbFor(attacker, verb) + " " + object + ".");
    }
    return true;
}

bool Ammo::burst() {
    // Fetched before detach, after which the round no longer lies in it. Without a place nothing
    // happens and the answer is false.
    const Target place = parent();
    if (!place) return false;
    const Material gas = ammoKinds[kind].cloud;
    // Of the present rows only the smoke bomb and the gas grenade leave a cloud; the others just
    // disappear.
    if (gas != Material::none) place->perform(msg_take, makeCloud(gas));
    detach();
    return true;
}
