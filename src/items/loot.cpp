/*
 * Picks random finds and rewards by rolling for a sort of thing and leaving the choice of its kind
 * to the makers.
 */
#include "items/loot.h"

#include "core/dice.h"
#include "core/random.h"
#include "items/makers.h"
#include "objects/quantity.h"

namespace {

enum class Loot { clothing, ranged, ammunition, food, bottle, bag, fluid, scope, book, melee };
// Must equal the number of Loot values. A smaller number would shut out the last sorts, and a
// larger one could roll a value that no case handles and reach UNREACHABLE().
constexpr int lootSorts = 10;

Target makeRounds() {
    const int count = Dice{2, 12}.roll();
    return make<Quantity>(makeAmmo(), count);
}

} // namespace

Target randomReward() {
    return randInt(3) == 0 ? makeMelee() : makeMachinePart();
}

Target questReward() {
    return randomReward();
}

Target randomLoot(Sources sources) {
    switch (static_cast<Loot>(randInt(lootSorts))) {
    case Loot::clothing: return makeClothing();
    case Loot::ranged: return makeRanged();
    case Loot::ammunition: return makeRounds();
    case Loot::food: return makeFood();
    case Loot::bottle: return makeBottle();
    case Loot::bag: return makeBag();
    case Loot::fluid: return makeFluid();
    case Loot::scope: return makeScope();
    case Loot::book: return makeBook();
    case Loot::melee: return makeMelee(sources);
    }
    UNREACHABLE();
}
