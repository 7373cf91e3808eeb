/*
 * Describes guns and bows as rows of one table, with kind picking the row that most answers are
 * read from. Loaded rounds are ordinary contents, so loading, counting and unloading all work on
 * stacks in the inventory. A shot is not performed here: whoever shoots asks getTarget() for
 * rel_ammo and receives a detached round. Mutation keeps weapon and rounds matched: an empty
 * weapon simply draws a new row, while a loaded one lets its first rounds change and then follows
 * them.
 */
#include "items/ranged.h"

#include <algorithm>

#include "items/container.h"

namespace {

struct RangedKind {
    const char* adjective;
    const char* noun;
    int weight;
    int cents;
    int hands;
    AmmoClass ammoClass;
    int capacity;
    int attackTime;
    int range;
    int accuracy;
    Colour colour;
    Sources sources = Source::none;
};

using enum AmmoClass;
using enum Colour;

// clang-format off
constexpr RangedKind rangedKinds[] = {
    // adjective       noun        weight cents hands fires        holds time range aim colour      sources
    {"",               "deringer", 15,    100,  1,    lightPistol, 1,    3,   2,    2,  blue},
    {"gilean ",        "pistol",   20,    400,  1,    lightPistol, 2,    5,   2,    1,  blue,       Source::collection},
    {"cult ",          "pistol",   18,    200,  1,    lightPistol, 6,    5,   2,    0,  blue},
    {"light ",         "revolver", 20,    300,  1,    lightPistol, 6,    5,   2,    0,  blue},
    {"long ",          "pistol",   22,    400,  1,    lightPistol, 6,    7,   3,    0,  blue},
    {"pepperlock ",    "pistol",   28,    600,  1,    heavyPistol, 4,    4,   2,    0,  lightBlue},
    {"service ",       "revolver", 20,    700,  1,    heavyPistol, 6,    6,   2,    1,  lightBlue},
    {"gilean ",        "sixgun",   25,    500,  1,    heavyPistol, 6,    6,   3,    1,  lightBlue,  Source::collection},
    {"imperial ",      "luger",    25,    800,  1,    heavyPistol, 8,    5,   2,    -1, lightBlue},
    {"smoothbore ",    "musket",   30,    200,  2,    rifle,       1,    10,  3,    -2, green},
    {"rifled ",        "musket",   35,    500,  2,    rifle,       1,    10,  3,    -2, green},
    {"repeating ",     "rifle",    30,    900,  2,    rifle,       15,   9,   4,    -1, lightGreen},
    {"cavalry ",       "carbine",  25,    900,  2,    rifle,       7,    10,  5,    -1, green},
    {"imperial ",      "rifle",    30,    1100, 2,    rifle,       12,   8,   4,    -1, lightGreen},
    {"imperial ",      "carbine",  25,    1200, 2,    rifle,       8,    7,   5,    -1, green},
    {"imperial ",      "mauser",   30,    1500, 2,    rifle,       8,    4,   4,    -1, lightGreen, Source::collection},
    {"sawn-off ",      "shotgun",  35,    600,  1,    shotgun,     2,    9,   1,    1,  brown},
    {"double-barrel ", "shotgun",  35,    1000, 2,    shotgun,     2,    12,  2,    -1, yellow},
    {"harpoon ",       "pistol",   15,    400,  2,    harpoon,     1,    8,   2,    1,  grey},
    {"harpoon ",       "gun",      20,    700,  2,    harpoon,     2,    12,  3,    0,  silver},
    {"needle ",        "rifle",    25,    1300, 2,    needle,      8,    7,   3,    1,  pink,       Source::collection},
    {"needle ",        "carbine",  20,    1400, 2,    needle,      6,    6,   4,    1,  red,        Source::collection},
    {"short ",         "bow",      10,    120,  2,    arrow,       1,    4,   4,    -2, violet},
    {"long ",          "bow",      15,    180,  2,    arrow,       1,    5,   6,    -2, indigo},
};
// clang-format on

constexpr int twoHandedFightingPenalty = -2;

AmmoClass ammoClassOf(const Target& round) {
    return static_cast<AmmoClass>(round->getVal(val_ammoClass));
}

// A class that no row fires could not be matched by any number of draws, so mutateWithLoad()
// checks this before it redraws the weapon.
bool someWeaponFires(const Target& round) {
    return std::ranges::count(rangedKinds, ammoClassOf(round), &RangedKind::ammoClass) > 0;
}

} // namespace

Ranged::Ranged(const ItemRequest& request, AmmoClass ammoClass, Sources sources) : Weapon(request) {
    // Rows are drawn until one suits the request. A named class must match and the row must share
    // a source bit with the request: needle with Source::collection can end on either needle row.
    drawUntil([&] { drawKind(); },
              [&] {
                  const RangedKind& row = rangedKinds[kind];
                  return ammoClass == AmmoClass::any || (row.ammoClass == ammoClass && row.sources & sources);
              });
}

Ranged::Ranged(ObjectReader& in) : Weapon(in) {
    kind = loadKind(in, rangedKinds);
}

const char* Ranged::adjective() const {
    return rangedKinds[kind].adjective;
}

const char* Ranged::noun() const {
    return rangedKinds[kind].noun;
}

// A weapon with room for several rounds shows a count, so a sixgun with 4 rounds gets " [4/6]".
// Those that hold one say " (loaded)" or " (empty)", except that a bow says " (nocked)" or
// nothing.
String Ranged::loadState() const {
    const RangedKind& row = rangedKinds[kind];
    const int rounds = roundsLoaded();
    if (row.capacity > 1) return String(" [") + rounds + "/" + row.capacity + "]";
    if (row.ammoClass == arrow) return rounds > 0 ? " (nocked)" : "";
    return rounds > 0 ? " (loaded)" : " (empty)";
}

bool Ranged::canPerform(Message message, const Target& other) const {
    switch (message) {
    // Without a round this asks only for free room; with one, its class has to match as well.
    case msg_load: return (!other || fires(other)) && roundsLoaded() < rangedKinds[kind].capacity;
    case msg_unload:
    case msg_shoot: return !contents().isEmpty();
    default: return Weapon::canPerform(message, other);
    }
}

bool Ranged::perform(Message message, Target other) {
    switch (message) {
    case msg_load: return load(other);
    case msg_unload: return unloadToParent(*this, other);
    case msg_shoot: UNREACHABLE(); // creatures shoot; a gun only hands out its rounds
    // Breaks rather than returns, so Weapon also gets the message, by then with the new kind in
    // place.
    case msg_mutate: contents().isEmpty() ? drawKind() : mutateWithLoad(); break;
    default: break;
    }
    return Weapon::perform(message, other);
}

int Ranged::getVal(Query query) const {
    const RangedKind& row = rangedKinds[kind];
    switch (query) {
    case val_speed: return row.attackTime;
    case val_drawn: return row.ammoClass == lightPistol || row.ammoClass == heavyPistol;
    case val_offHand: return row.ammoClass == lightPistol;
    case val_twoHanded: return row.hands == 2;
    case val_weaponUse: return WeaponUse::ranged;
    case val_capacity: return row.capacity;
    case val_carriedWeight:
    // The base is asked for its carried weight under both queries, so a gun is as heavy in water
    // as out of it.
    case val_weightInWater: return Weapon::getVal(val_carriedWeight) + row.weight;
    case val_price: return priceFromBase(row.cents);
    // Bows alone answer 0.
    case val_noise: return row.ammoClass != arrow;
    case val_ammoClass: return static_cast<int>(row.ammoClass);
    case val_missileAccuracy: return row.accuracy;
    case val_range: return row.range;
    default: return Weapon::getVal(query);
    }
}

Target Ranged::getTarget(Relation relation) const {
    // Other relations, and a request to an empty weapon, are left to the base.
    if (relation != rel_ammo || contents().isEmpty()) return Weapon::getTarget(relation);
    const Target rounds = contents().front();
    // Takes the round out of the weapon although the method is const, so each successful request
    // leaves one round fewer.
    return rounds->detach(1);
}

int Ranged::getSkill(Skill skill, SkillSum /*sum*/) const {
    // Applies to the fighting skill alone: a musket, held in two hands, gives -2, a sawn-off
    // shotgun, held in one, gives 0.
    return skill == Skill::fighting && getVal(val_twoHanded) ? twoHandedFightingPenalty : 0;
}

std::optional<CombatValues> Ranged::getCombatValues(CombatKind wanted) const {
    // For any other kind of combat there are no values at all, which is not the same as values of
    // zero.
    if (wanted != CombatKind::missileAttack) return std::nullopt;
    return CombatValues{.accuracy = rangedKinds[kind].accuracy};
}

// Rounds of different kinds or owners lie in separate stacks.
int Ranged::roundsLoaded() const {
    int rounds = 0;
    for (const Target& stack : contents()) rounds += stack->getCount();
    return rounds;
}

bool Ranged::fires(const Target& thing) const {
    return thing->istype(tg_ammo) && ammoClassOf(thing) == rangedKinds[kind].ammoClass;
}

// True means that the ammunition suits the weapon, even if there was no room and nothing moved.
bool Ranged::load(const Target& ammunition) {
    if (!ammunition || !fires(ammunition)) return false;
    // Limits what is taken to the free room: a service revolver with 4 rounds asks for 2 more, and
    // the rest stays where it was.
    const int room = rangedKinds[kind].capacity - roundsLoaded();
    if (room > 0) perform(msg_take, ammunition->detach(room));
    return true;
}

// The colour belongs to the row, so it has to follow every change of kind.
void Ranged::drawKind() {
    kind = randomKind(rangedKinds);
    image.colour = rangedKinds[kind].colour;
}

// The first rounds change freely; the weapon, and any other rounds, then change to suit them.
void Ranged::mutateWithLoad() {
    // If the changed rounds still suit the weapon, it keeps its kind; it is redrawn only when it
    // cannot fire them.
    const Target first = contents().front();
    ASSERT(first->istype(tg_ammo));
    // The body runs at least once, so the rounds do mutate, and it repeats until some row fires
    // them; otherwise the redraw that follows could not end.
    do {
        first->act(msg_mutate);
    } while (!someWeaponFires(first));
    while (!fires(first)) drawKind();
    // Later stacks are changed until they suit the kind just settled. One that stops being
    // ammunition is left as it is, which also ends its loop.
    for (const Target& rounds : contents()) {
        while (rounds->istype(tg_ammo) && !fires(rounds)) rounds->act(msg_mutate);
    }
    // The new kind may hold less: a repeating rifle with 15 rounds that turns into a short bow has
    // room for 1, so 14 must go.
    ejectSurplus();
}

void Ranged::ejectSurplus() {
    // The prototype of a stack stands for every weapon in it, and a stack hands what it is given back to its prototype.
    const Target place = parent();
    const bool stacked = place && place->gettype() == tg_quantity;
    // For a weapon in a stack the surplus goes to whatever holds the stack, not to the stack
    // itself.
    const Target receiver = stacked ? place->parent() : place;
    const int weapons = stacked ? place->getCount() : 1;

    // Counts afresh on each pass, as the last stack may hold less than the surplus and the one
    // before it then has to give too. Contents cannot be empty inside the loop, because each
    // capacity is at least 1.
    while (roundsLoaded() > rangedKinds[kind].capacity) {
        const Target last = contents().back();
        const Target surplus = last->detach(roundsLoaded() - rangedKinds[kind].capacity);
        // The surplus is already detached here, so with nobody to take it, it does not return to
        // the weapon, and the loop moves on to what is still too much.
        if (!receiver || !receiver->canPerform(msg_take, surplus)) continue;
        // Every weapon in the stack sheds the same rounds: for three guns with 2 too many, two
        // clones and then the original are handed over, 6 rounds in all.
        for (int copies = 1; copies < weapons; ++copies) receiver->perform(msg_take, surplus->clone());
        receiver->perform(msg_take, surplus);
    }
}
