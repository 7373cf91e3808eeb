// The commands that only tell the player something, and the answers to keys that do nothing. None takes time.
#pragma once

struct Turn;

void characterInfoCommand(const Turn& turn);
void lookCommand(const Turn& turn);
void lookAroundCommand(const Turn& turn);
void memoryCommand(const Turn& turn);
void showKeyHelp();

// For a key whose command is of no use on the map, and for one that has no command.
void refuseUnusedKey(int key);
void refuseIllegalKey();
