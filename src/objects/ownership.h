// The rules of property that single things and stacks share.
#pragma once

#include "objects/raw_target.h"

// The thing belongs to a living trader, and its name says what it costs.
bool isForSale(const Target& owner);

// Somebody handles the thing. Answers true when that makes it theirs: it is loose or in a creature's hands, and has
// no living owner. A living owner is told instead.
bool claimOrTellOwner(const RawTarget& thing);

// For stacking. What a creature carries and nobody living owns is as good as its own: it becomes so on being let go.
bool haveSameOwner(const RawTarget& one, const RawTarget& other);

// Whoever struck a thing that has an owner has to pay for it.
void chargeAttacker(const AttackRecord& attack, const Target& thing);

// A stack is on the player's bill as a whole or not at all. Whatever he picks up is billed anyway, but on the ground
// a ware that he has struck must not draw its neighbours onto the bill.
bool billKeepsApart(const Target& thing, const Target& arrival);
