/*
 * Checks that money, held as a whole number of hundredths of a cent, splits into its parts and
 * prints as a price rounded down or up.
 */
#include "rules/money.h"

#include <gtest/gtest.h>

#include "support/printers.h"

TEST(Money, AnAmountSplitsIntoDollarsCentsAndUnits) {
    const MoneyUnits amount = fromDollars(12) + fromCents(34) + fromUnits(56);
    EXPECT_EQ(amount, 123'456);
    EXPECT_EQ(dollarsOf(amount), 12);
    EXPECT_EQ(centsOf(amount), 34);
    EXPECT_EQ(subCentsOf(amount), 56);
}

TEST(Money, PricesAreWrittenRoundedEitherWay) {
    // Rounding up may carry into the next unit: 9'901 is 99.01 cents and becomes $1. The last row
    // demands that this also works at the top of the range, where adding before dividing would
    // overflow 32 bits.
    const struct {
        MoneyUnits amount;
        const char* down;
        const char* up;
    } cases[] = {
        {0, "$0", "$0"},
        {1, "$0", "1c"},
        {500, "5c", "5c"},
        {501, "5c", "6c"},
        {9'901, "99c", "$1"},
        {19'999, "$1.99", "$2"},
        {50'000, "$5", "$5"},
        {50'500, "$5.05", "$5.05"},
        {51'200, "$5.12", "$5.12"},
        {-500, "-5c", "-5c"},
        {-10'550, "$-1.05", "$-1.05"},
        {INT32_MAX, "$214748.36", "$214748.37"},
    };
    for (const auto& [amount, down, up] : cases) {
        EXPECT_EQ(priceText(amount, false), down);
        EXPECT_EQ(priceText(amount, true), up);
    }
}
