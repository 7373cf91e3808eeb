// What has to hold of any game, whatever is played. A check that fails ends the program: a game cannot be unwound.
#pragma once

#include <cstdint>
#include <string>

#include "support/memory_terminal.h"

void require(bool holds, const char* what, const std::string& detail = {});

// Cheap enough for every key, and for every turn.
void checkWhileWaiting(const MemoryTerminal& terminal);
void checkAtTurn();

// The sum of what nobody can make, on the levels that are in memory.
struct Census {
    std::int64_t levels = 0; // differs when other levels were counted
    std::int64_t coins = 0;  // not their worth, which a kaleidoscope can change
    std::int64_t rounds = 0;
};

// At the player's turn: goes through every thing in memory, and compares the map view with the world.
Census auditWorld(const MemoryTerminal& terminal);

// The player, the clock and the levels in memory, in words. Writing it allocates nothing that lasts.
void describeGame(const MemoryTerminal& terminal, std::string& description);

// A level may be in only one of the two.
void requireSameGame(const std::string& saved, const std::string& restored);
