// Paying out of the pack, smallest sums first, and getting change.
#include "creatures/creature.h"

#include <algorithm>

#include "creatures/coins.h"
#include "objects/messages.h"

namespace {

MoneyUnits valueOf(const Target& money) {
    return money->getVal(val_money);
}

// Takes as little of the money out of the game as covers the debt, or all of it. Answers what that was worth.
MoneyUnits spend(const Target& money, MoneyUnits debt) {
    if (debt >= valueOf(money)) return valueOf(money->detach());
    const MoneyUnits coin = money->getVal(val_coinWorth);
    return valueOf(money->detach((debt + coin - 1) / coin));
}

} // namespace

bool Creature::pay(const Target& ware) {
    const MoneyUnits price = ware->getVal(val_price);
    if (!ware->getTarget(rel_owner) || getVal(val_money) < price) return false;

    std::vector<Target> purse;
    MoneyUnits total = 0;
    for (const Target& thing : contents()) {
        if (!thing->istype(tg_money)) continue;
        purse.push_back(thing);
        total += valueOf(thing);
    }
    if (total < price) return false;

    MoneyUnits taken = 0;
    while (taken < price) {
        if (purse.empty()) {
            addMessage("Error taking money! Wanted " + priceText(price, true) + " but took " + priceText(taken, true));
            break;
        }
        const auto smallest = std::ranges::min_element(purse, {}, valueOf);
        taken += spend(*smallest, price - taken);
        purse.erase(smallest);
    }
    if (taken > price) giveChange(handle(), taken - price);
    return true;
}
