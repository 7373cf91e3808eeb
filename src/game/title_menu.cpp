/*
 * Shows the title menu again and again, running a whole game for each choice until "Quit" sets the
 * flag that ends the loop.
 */
#include "game/title_menu.h"

#include "core/save_files.h"
#include "objects/game_state.h"
#include "screen/menu.h"
#include "screen/options.h"

namespace {

bool quitRequested = false;

void requestQuit() {
    quitRequested = true;
}

bool canRestore() {
    const FileSession session;
    if (!saveFileExists(saveInfoFile)) return false;
    Reader in = readSaveFile(saveInfoFile);
    // An empty file counts as no saved game, and atEnd must be asked before the byte is read. The
    // byte is the flag from writeSaveInfo: 1 after a game that was saved, 0 after one that ended
    // otherwise.
    return !in.atEnd() && in.uint8() != 0;
}

List<FunctionItem> titleItems(GameSequences sequences) {
    List<FunctionItem> items;
    items.add({sequences.newGame, "New Game", 'n'});
    if (canRestore()) items.add({sequences.restoreGame, "Restore", 'r'});
    items.add({requestQuit, "Quit", 'q'});
    return items;
}

} // namespace

void titleMenu(GameSequences sequences) {
    List<FunctionItem> items = titleItems(sequences);
    Menu<FunctionItem> menu(items, boxStyles[WindowKind::main], "Vormaline");
    for (quitRequested = false; !quitRequested;) {
        // Cancelling does not leave the program; the menu is simply shown again.
        if (!menu.choose()) continue;
        menu.close();
        menu.selected().function();
        // The game just played may have made or used up a save, so "Restore" has to be decided
        // anew.
        items = titleItems(sequences);
        // The last game left its own end state behind, which would stop the next one at its first
        // turn.
        gameState = GameState::running;
    }
}
