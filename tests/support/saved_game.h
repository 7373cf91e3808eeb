// A saved game as it lies on disk, and a game that is played from its start to its save in one call.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "support/memory_terminal.h"

// By path: "saveinfo.dat" and whatever lies in save/. A directory counts as an empty file.
using SavedFiles = std::map<std::string, std::string>;

SavedFiles savedFiles();
void putSavedFiles(const SavedFiles& files); // and nothing else

// The paths that the two do not hold alike: a comparison that reads well when it fails.
std::string differences(const SavedFiles& a, const SavedFiles& b);

// Runs newGame or restoreGame with these keys, getting past each "--more--". Unless they end the game, it then backs
// out of whatever is open, and saves and quits.
void playThrough(MemoryTerminal& terminal, void (*sequence)(), std::string_view keys = {});
