// The menu that the program starts in, and that every game comes back to.
#pragma once

// Each of the two runs one whole game.
struct GameSequences {
    void (*newGame)();
    void (*restoreGame)();
};

// Returns when the player chooses "Quit".
void titleMenu(GameSequences sequences);
