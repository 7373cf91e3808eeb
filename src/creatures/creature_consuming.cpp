// Eating and being eaten, drinking, reading, and using tools.
#include "creatures/creature.h"

#include "objects/event.h"
#include "objects/grammar.h"
#include "objects/messages.h"

namespace {

struct Meat {
    Species species;
    const char* remark;
};

// clang-format off
constexpr Meat familiarMeats[] = {
    {Species::cow,     "Mmm, beef!"},
    {Species::horse,   "This meat tastes dry."},
    {Species::pig,     "Mmm, pork!"},
    {Species::chicken, "Mmm, chicken!"},
    {Species::sheep,   "Mmm, lamb!"},
    {Species::deer,    "Mmm, venison!"},
    {Species::duck,    "Mmm, duck!"},
    {Species::goat,    "Mmm, goat!"},
};
// clang-format on

// One piece of what may be a stack, for as long as it is being used.
class BorrowedPiece {
public:
    // A stack gives up one piece and its parent is remembered for giveBack(). A single thing is
    // used where it is, so home stays null and giveBack() does nothing. Members are initialised in
    // declaration order, so home must stay ahead of piece: the parent is read before detach(1)
    // runs.
    explicit BorrowedPiece(const Target& thing)
        : home(thing->getCount() > 1 ? thing->parent() : Target{}),
          piece(thing->getCount() > 1 ? thing->detach(1) : thing) {}

    Pinned<RawTarget> operator->() const { return piece.operator->(); }
    void giveBack() const {
        if (home) home->perform(msg_take, piece);
    }

private:
    Target home; // null when the thing was no stack, and never left its place
    Target piece;
};

} // namespace

// Without a food the question is whether the creature eats at all.
bool Creature::canEat(const Target& food) const {
    const FoodClasses diet = getVal(val_diet);
    if (!food) return diet != FoodClass::none;
    if (food == handle() || !food->canAct(msg_eaten)) return false;

    constexpr FoodClasses acquiredTastes = FoodClass::cloth | FoodClass::wood;
    // The inverted mask lets through each food class other than cloth and wood, whatever the diet.
    // Food that is only cloth gives zero, and so a refusal, unless the diet includes cloth.
    return (food->getVal(val_foodClass) & (diet | ~acquiredTastes)) != 0;
}

// The food reacts to being eaten before one piece is detached, so its effects still find it in its
// place.
bool Creature::eat(const Target& food) {
    ASSERT(food);
    food->perform(msg_handledBy, handle());
    food->perform(msg_eaten, handle());
    perform(msg_addUnpaid, food->detach(1));
    return true;
}

// Pending actions such as rotting are cancelled first. Only the player gets a remark; for other
// eaters, or with no remark to make, Item handles the meal.
bool Creature::beEaten(const Target& eater) {
    unscheduleAction(handle(), msg_any);
    const String taste = eater->istype(tg_player) ? tasteTo(eater) : String{};
    if (taste.isEmpty()) return Item::perform(msg_eaten, eater);

    addMessage(clause(eater, "eat", handle()) + ".");
    addMessage(taste);
    return true;
}

// Empty for a species that has no taste of its own.
String Creature::tasteTo(const Target& eater) const {
    if (species == Species::triffid) return "This cattle food tastes awful.";

    const FoodClasses diet = eater->getVal(val_diet);
    for (const Meat& meat : familiarMeats) {
        // A species match alone is not enough: an eater without meat in its diet falls through to
        // the test for its own kind.
        if (meat.species == species && (diet & FoodClass::meat)) return meat.remark;
    }

    if (eater->getVal(val_kind) != getVal(val_kind)) return {};
    if (diet & FoodClass::ownKind) return "You relish the flavour of familiar flesh.";
    return "Cannibal!  " + (nameWithArticle(handle(), Article::near) + " tastes awful.").sentence();
}

bool Creature::quaff(const Target& drink) {
    ASSERT(drink);
    drink->perform(msg_handledBy, handle());
    const BorrowedPiece piece(drink);
    piece->perform(msg_quaffed, handle());
    // A piece that is not kept when empty is used up here and never goes back to its stack.
    if (!piece->getVal(val_keptWhenEmpty)) return true;

    piece.giveBack();
    if (piece->parent()) piece->act(msg_reinsert);
    return true;
}

bool Creature::read(const Target& writing) {
    ASSERT(writing);
    writing->perform(msg_handledBy, handle());
    writing->perform(msg_readBy, handle());
    return true;
}

bool Creature::apply(const Target& tool) {
    ASSERT(tool);
    tool->perform(msg_handledBy, handle());
    const BorrowedPiece piece(tool);
    piece->perform(msg_lookThrough, handle());
    piece.giveBack();
    return true;
}
