/*
 * Turns an amount into text in whole cents, dropping or rounding up the units beyond them.
 */
#include "rules/money.h"

#include <cstdlib>

String priceText(MoneyUnits amount, bool roundUp) {
    // 50401 units are 504 cents and 1 unit: "$5.04", or "$5.05" with roundUp.
    const int allCents = amount / unitsPerCent + (roundUp && subCentsOf(amount) > 0 ? 1 : 0);
    const int dollars = allCents / centsPerDollar;
    const int cents = allCents % centsPerDollar;
    // A sum of 0 cents goes on and reads "$0".
    if (dollars == 0 && cents != 0) return String(cents) + "c";

    const String whole = String("$") + dollars;
    if (cents == 0) return whole;
    const int digits = std::abs(cents); // a debt has its sign on the dollars already
    return whole + (digits < 10 ? ".0" : ".") + digits;
}
