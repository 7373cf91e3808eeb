// The screen of everything that the player holds, wears and carries, and of what can be done with each thing.
#pragma once

struct Turn;

void inventoryCommand(Turn& turn);
