// One whole game, from its beginning to the save at its end.
#pragma once

void newGame();
void restoreGame();
