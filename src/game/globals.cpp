/*
 * Keeps the state that belongs to the game as a whole in one file of the save. saveGlobals and
 * loadGlobals must treat the same parts in the same order, because loading reads them back one
 * after another.
 */
#include "game/globals.h"

#include "core/save_files.h"
#include "generation/world_registry.h"
#include "objects/game_state.h"
#include "screen/options.h"

namespace {

String globalsPath() {
    return savePath("global.dat");
}

} // namespace

void resetOptions() {
    resetPreferences();
    WorldRegistry::reset();
}

void saveGlobals() {
    const FileSession session;
    Writer out;
    out.flag(tearingDown);
    out.flag(restoring);
    savePreferences(out);
    WorldRegistry::save(out);
    writeSaveFile(globalsPath(), out);
}

void loadGlobals() {
    const FileSession session;
    if (!saveFileExists(globalsPath())) return;
    Reader in = readSaveFile(globalsPath());
    tearingDown = in.flag();
    restoring = in.flag();
    loadPreferences(in);
    WorldRegistry::load(in);
    // The game state is not in the file, and turns are carried out only while it is running.
    gameState = GameState::running;
}

void requireGlobals() {
    if (!saveFileExists(globalsPath())) reportDamagedFile(globalsPath(), "missing");
}
