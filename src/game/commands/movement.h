// Walking: a step at a time, or on and on in one direction.
#pragma once

struct Turn;

// Only asks for the move.
void stepCommand(Turn& turn);
void moveCommand(Turn& turn);

// After every command: a mount may stray, and a move that was asked for is made or runs into something.
void carryOutMove(Turn& turn);
