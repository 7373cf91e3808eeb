// What the player can do without moving or touching anything.
#pragma once

struct Turn;

void waitCommand(Turn& turn);
void searchCommand(Turn& turn);
void restCommand(Turn& turn);
void prayCommand(Turn& turn);
