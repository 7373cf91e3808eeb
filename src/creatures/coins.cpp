#include "creatures/coins.h"

#include "items/makers.h"
#include "objects/quantity.h"

namespace {

// A stack of one would be spoken of in the plural.
Target makeCoins(const char* name, int count) {
    const Target coin = rerollUntilNamed(makeMoney(Material::gold), name);
    return count == 1 ? coin : make<Quantity>(coin, count);
}

} // namespace

Target makeDollars(int count) {
    return makeCoins("a dollar", count);
}

Target makeCents(int count) {
    return makeCoins("a cent", count);
}

void giveMoney(const Target& creature, MoneyUnits amount) {
    if (dollarsOf(amount) > 0) creature->perform(msg_take, makeDollars(dollarsOf(amount)));
    if (centsOf(amount) > 0) creature->perform(msg_take, makeCents(centsOf(amount)));
}
