// Putting things from the pack on the player's square.
#pragma once

struct Turn;

void dropCommand(Turn& turn);
void dropMultipleCommand(Turn& turn);
