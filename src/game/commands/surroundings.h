// What is within the player's reach: to act on, to find by searching, and to be told of underfoot.
#pragma once

#include "objects/raw_target.h"

// The place itself and whatever can be reached inside it, as far as the player can perform the message on them.
// The player, and what the player carries, count only when the place is the player.
Sorted<Target> collectCapable(const Target& player, Message message, const Target& where);

// Tries to find each hidden thing within the player's search radius on this level.
void searchAround(const Target& player);

// Reports what lies on the square besides the player.
void showFloorItems(const Target& place);
