// The commands that act on something next to the player, under the player, or on the player.
#pragma once

struct Turn;

void openCommand(Turn& turn);
void closeCommand(Turn& turn);
void fightCommand(Turn& turn);
void kickCommand(Turn& turn);
void chatCommand(Turn& turn);
void disarmCommand(Turn& turn);

// These two ask for no direction.
void descendCommand(Turn& turn);
void ascendCommand(Turn& turn);
