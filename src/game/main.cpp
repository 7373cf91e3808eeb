/*
 * Starts the program, stays in the title menu until the player quits, and ends with the memory
 * report, which needs the screen still open and supplies the exit status.
 */
#include "core/random.h"
#include "core/save_files.h"
#include "game/game_sequences.h"
#include "game/globals.h"
#include "game/memory_report.h"
#include "game/seams.h"
#include "game/title_menu.h"
#include "screen/curses_terminal.h"
#include "screen/screen.h"

int main() {
    plugSeams();
    seedRandomFromTime();
    resetOptions();
    claimSaveFiles();
    initScreen();
    initKeyboard();

    titleMenu({.newGame = newGame, .restoreGame = restoreGame});

    clearScreen();
    const int status = memoryReport();
    closeScreen();
    return status;
}
