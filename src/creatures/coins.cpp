/*
 * Makes stacks of dollars and cents and hands sums of money to creatures. Both ways of giving
 * share one routine and differ only in the function that mints the coin.
 */
#include "creatures/coins.h"

#include "items/makers.h"
#include "objects/quantity.h"

namespace {

constexpr Material dollar = Material::paper;
constexpr Material cent = Material::silver;

// Starts from gold, which is neither wanted kind, and rerolls until the name fits.
Target rolledCoin(Material kind) {
    return rerollUntilNamed(makeMoney(Material::gold), kind == dollar ? "a dollar" : "a cent");
}

// A stack of one would be spoken of in the plural.
Target sumOf(const Target& coin, int count) {
    return count == 1 ? coin : make<Quantity>(coin, count);
}

// A part that comes to zero is skipped, so no empty stack is handed over.
void giveCoins(const Target& creature, MoneyUnits amount, Target (*mint)(Material kind)) {
    if (dollarsOf(amount) > 0) creature->perform(msg_take, sumOf(mint(dollar), dollarsOf(amount)));
    if (centsOf(amount) > 0) creature->perform(msg_take, sumOf(mint(cent), centsOf(amount)));
}

} // namespace

Target makeDollars(int count) {
    return sumOf(rolledCoin(dollar), count);
}

Target makeCents(int count) {
    return sumOf(rolledCoin(cent), count);
}

void giveMoney(const Target& creature, MoneyUnits amount) {
    giveCoins(creature, amount, rolledCoin);
}

void giveChange(const Target& creature, MoneyUnits amount) {
    giveCoins(creature, amount, makeMoney);
}
