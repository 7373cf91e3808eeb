// Where the game in hand stands.
#pragma once

enum class GameState {
    dead = 0,    // ended by the player's death
    saved = 1,   // ended by save-and-quit, and can be restored
    running = 2, // the timeline goes on
};

inline GameState gameState = GameState::running;

// Set while a game is being put away, so that unloading skips what only a running game needs.
inline bool tearingDown = false;

// Set from the start of a restore until everything has been read.
inline bool restoring = false;
