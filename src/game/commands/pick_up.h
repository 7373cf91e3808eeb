// Taking things into the player's keeping: solid ones into the pack, fluids into a container.
#pragma once

#include "objects/target.h"

struct Turn;

void pickUpCommand(Turn& turn);

// Where a thing comes from decides what the player is told and offered.
enum class Taking {
    alone,     // it is the only thing on the square, so no menu has named it
    fromMenu,  // it was picked among several
    unloading, // out of a container: a fluid may also be poured away
};

// Takes the whole thing. False when it is a fluid and there is nothing to put it in.
bool cmdPutInto(const Turn& turn, const Target& thing, Taking taking);
