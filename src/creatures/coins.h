// Sums of new money, as a character begins with them, a keeper pays them out, and change is given.
#pragma once

#include "objects/target.h"
#include "rules/money.h"

Target makeDollars(int count);
Target makeCents(int count);

// The creature takes the amount into its pack: the whole dollars, then the cents. Part of a cent is lost.
void giveMoney(const Target& creature, MoneyUnits amount);

// The same, in coins that take no random draws to make.
void giveChange(const Target& creature, MoneyUnits amount);
