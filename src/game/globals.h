// "global.dat": two flags of the game state, the player's preferences, and the world lists.
#pragma once

void resetOptions();

void saveGlobals();
// Changes nothing when there is no such file.
void loadGlobals();
// A saved game is not whole without the file: this ends the program when it is missing.
void requireGlobals();
