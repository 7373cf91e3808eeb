#include "game/title_menu.h"

#include <gtest/gtest.h>

#include "game/memory_report.h"
#include "objects/game_state.h"
#include "support/memory_terminal.h"
#include "support/temporary_directory.h"

namespace {

std::string played;

void playAndSave() {
    played += "new ";
    putFile("saveinfo.dat", "\1");
    gameState = GameState::saved;
}

void restoreAndDie() {
    played += "restore ";
    // Built by length, since a plain "\0" would convert to an empty string and the file needs one
    // zero byte.
    putFile("saveinfo.dat", std::string(1, '\0'));
    gameState = GameState::dead;
}

TEST(TitleMenu, OffersRestoreOnlyWhileThereIsASavedGame) {
    const TemporaryDirectory directory;
    MemoryTerminal terminal;
    played.clear();
    // Neither key may do anything yet: r has no row, and Escape does not leave the menu.
    terminal.type("r\033");
    terminal.then([&] {
        EXPECT_EQ(terminal.textIn({33, 10, 47, 13}), "+-[Vormaline]-+\n"
                                                     "|<n New Game >|\n"
                                                     "| q Quit      |\n"
                                                     "+-------------+\n");
    });
    terminal.type("\r");
    terminal.then([&] {
        EXPECT_TRUE(terminal.shows("| r Restore   |"));
        EXPECT_EQ(gameState, GameState::running);
    });
    terminal.type("r");
    terminal.then([&] { EXPECT_FALSE(terminal.shows("Restore")); });
    terminal.type("q");

    titleMenu({playAndSave, restoreAndDie});
    EXPECT_EQ(played, "new restore ");
    EXPECT_EQ(terminal.text(), std::string(screen_height, '\n'));
}

TEST(TitleMenu, AnEmptySaveInfoFileMeansNoSavedGame) {
    const TemporaryDirectory directory;
    MemoryTerminal terminal;
    putFile("saveinfo.dat", "");
    terminal.then([&] { EXPECT_FALSE(terminal.shows("Restore")); });
    terminal.type("q");
    titleMenu({playAndSave, restoreAndDie});
}

TEST(MemoryReport, ComparesTheTwoKindsApartAndWaitsOnlyAfterALeak) {
    MemoryTerminal terminal;
    terminal.type(" ");
    EXPECT_EQ(memoryReport({5, 5, 2, 2}), 0);
    EXPECT_EQ(terminal.row(25), "No errors.");
    EXPECT_EQ(terminal.keysLeft(), 1);

    // Both totals are 7, but one kind is a deletion over and the other one short, so comparing
    // totals alone would miss it.
    EXPECT_EQ(memoryReport({5, 6, 2, 1}), 1);
    EXPECT_EQ(terminal.row(23), "Allocated items: normal=5 array=2 total=7");
    EXPECT_EQ(terminal.row(24), "Deleted items: normal=6 array=1 total=7");
    EXPECT_EQ(terminal.row(25), "Memory leak detected.");
    EXPECT_EQ(terminal.keysLeft(), 0);
}

} // namespace
