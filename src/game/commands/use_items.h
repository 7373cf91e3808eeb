// Using one thing that is carried or lies at the player's feet, and building on one.
#pragma once

#include "objects/target.h"

struct Turn;

void applyCommand(Turn& turn);
void wearCommand(Turn& turn);
void eatCommand(Turn& turn);
void quaffCommand(Turn& turn);
void readCommand(Turn& turn);
void buildCommand(Turn& turn);

// The build dialogue for one piece of the thing. True when something was built or dismantled.
bool buildOn(const Turn& turn, const Target& thing);
