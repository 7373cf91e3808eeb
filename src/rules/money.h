// Prices and sums of money. They are counted in units far below a cent, so that scaling a price loses nothing.
#pragma once

#include <cstdint>

#include "core/string.h"

using MoneyUnits = std::int32_t;

inline constexpr MoneyUnits unitsPerCent = 100;
inline constexpr int centsPerDollar = 100;
inline constexpr MoneyUnits unitsPerDollar = unitsPerCent * centsPerDollar;

constexpr MoneyUnits fromDollars(int dollars) {
    return dollars * unitsPerDollar;
}
constexpr MoneyUnits fromCents(int cents) {
    return cents * unitsPerCent;
}
constexpr MoneyUnits fromUnits(int units) {
    return units;
}

// The three parts of an amount: whole dollars, the cents beyond them, and the units beyond those.
constexpr int dollarsOf(MoneyUnits amount) {
    return amount / unitsPerDollar;
}
constexpr int centsOf(MoneyUnits amount) {
    return amount / unitsPerCent % centsPerDollar;
}
constexpr int subCentsOf(MoneyUnits amount) {
    return amount % unitsPerCent;
}

// "$5", "$5.05" or "5c". With `roundUp`, part of a cent counts as a whole one.
String priceText(MoneyUnits amount, bool roundUp);
