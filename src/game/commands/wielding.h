// What the player holds and wears: wielding, changing hands and taking off.
#pragma once

#include "objects/target.h"
#include "screen/keys.h"

struct Turn;

void wieldCommand(Turn& turn);
void switchCommand(Turn& turn);
void takeOffCommand(Turn& turn);

// Asks which hand is to hold the thing; a placeholder empties that hand. Answers Command::enter or Command::escape.
Command cmdWield(const Turn& turn, const Target& thing);
