// Every file of a saved game is read and written through here. Names include their directory: savePath("name.dat").
// A file that cannot be opened, read or written ends the program with one line that names it and the reason.
//
// What a game writes is visible to its own reads at once, but replaces the last finished save only in
// commitSaveFiles, so that a game which never gets there leaves that save as it was.
#pragma once

#include "core/file_registry.h"
#include "core/reader.h"
#include "core/string.h"
#include "core/writer.h"

inline constexpr const char* SAVEDIR = "save/";
inline constexpr const char* saveInfoFile = "saveinfo.dat"; // the one file that lies outside SAVEDIR

String savePath(const String& name);

bool saveFileExists(const String& path);

// Whole files.
Reader readSaveFile(const String& path);
void writeSaveFile(const String& path, const Writer& contents);

// Files of fixed slots. A last slot may end early, and writing leaves the rest of a slot as it was.
Reader readSaveSlot(const String& path, int slotSize, int index);
void writeSaveSlot(const String& path, int slotSize, int index, const Writer& record);

// At program start: makes sure that no other copy of the game runs in this directory, then clears up after one
// that was cut off, so that the files hold exactly the old save or exactly the new one.
void claimSaveFiles();

// Before a game begins: ends the program unless the save directory is there and can be written.
void requireWritableSaveDirectory();

// At the end of a game, outside any file session: everything written since the last commit becomes the saved game.
void commitSaveFiles();

// For a game that is given up: forgets everything written since the last commit.
void discardSaveFiles();

// Undoes claimSaveFiles and discards, as the end of the program would.
void releaseSaveFiles();
