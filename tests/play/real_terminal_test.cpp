/*
 * Runs the real program in a pseudo-terminal, sends it the bytes a terminal would send and looks
 * at the picture, the raw output, the exit status and the terminal's modes. Each step waits for a
 * known text before the next key is typed, because the program runs on its own and a key sent
 * early could meet the wrong menu. Most tests stay in the title menu, where Quit gives a quick end
 * with status 0. Refusals, signals and a lost terminal end with status 1.
 */
#include <csignal>
#include <cstdlib>

#include <sys/wait.h>

#include <gmock/gmock.h>

#include "support/project_paths.h"
#include "support/pseudo_terminal.h"
#include "support/temporary_directory.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// GoogleTest builds the fixture anew for each test, so each has its own directory. Files are read
// by relative names such as shots/0.txt and rely on it.
class RealTerminal : public testing::Test {
    TemporaryDirectory directory;
};

// The brackets appear around the selected entry, so waiting for the whole text waits for the
// selection and not merely for the menu.
constexpr const char* newGameSelected = "<n New Game >";
constexpr const char* quitSelected = "<q Quit     >";
constexpr const char* dumpNotice = "Press any key to continue";

TEST_F(RealTerminal, QuitLeavesTheReportBehindAndTheModesAsTheyWere) {
    PseudoTerminal game;
    ASSERT_TRUE(game.waitFor(newGameSelected));
    // Shows that the program does change the modes; without this, the same check after the end
    // would prove nothing.
    EXPECT_FALSE(game.modesAreAsAtStart());
    game.type("q");
    EXPECT_EQ(game.waitForExit(), 0);
    // The whole picture must match, so nothing of the title screen may be left beside the report.
    EXPECT_THAT(game.picture().text(),
                testing::MatchesRegex("Allocated items: normal=[0-9]+ array=[0-9]+ total=[0-9]+\n"
                                      "Deleted items: normal=[0-9]+ array=[0-9]+ total=[0-9]+\n"
                                      "No errors\\.\n+"));
    EXPECT_TRUE(game.modesAreAsAtStart());
    // This is how xterm's sequence for redefining a colour begins.
    EXPECT_THAT(game.output(), Not(HasSubstr("\033]4;"))) << "the terminal's palette was changed";
}

TEST_F(RealTerminal, EveryFormOfEnterChooses) {
    // Carriage return, line feed, and what the keypad's Enter sends in application mode.
    for (const char* enter : {"\r", "\n", "\033OM"}) {
        PseudoTerminal game(80, 25, "screen-256color");
        ASSERT_TRUE(game.waitFor(newGameSelected));
        game.type(Xterm::down);
        ASSERT_TRUE(game.waitFor(quitSelected));
        game.type(enter);
        EXPECT_EQ(game.waitForExit(), 0);
    }
}

TEST_F(RealTerminal, AKeyIsOneKeyWhetherOrNotTheTerminalsDescriptionHasIt) {
    for (const char* kind : {"xterm-256color", "screen", "vt100"}) {
        PseudoTerminal game(80, 25, kind);
        ASSERT_TRUE(game.waitFor(newGameSelected));
        // The same two keys as cursor keys in normal mode, in application mode, and as 2 and 8 on
        // the keypad. Some of these are missing from a given terminal's description and must be
        // understood anyway.
        for (const auto& [down, up] : {std::pair{"\033[B", "\033[A"}, {"\033OB", "\033OA"}, {"\033Or", "\033Ox"}}) {
            game.type(down);
            ASSERT_TRUE(game.waitFor(quitSelected)) << kind;
            game.type(up);
            ASSERT_TRUE(game.waitFor(newGameSelected)) << kind;
        }

        // Both forms of Backspace, two keys that mean nothing, Home, and an Escape with a letter on its heels.
        game.type("nIkexy\b\177\033[1;9Q\033Oz\033[7~\033s");
        // The two forms of Backspace cut "Ikexy" to "Ike", the unknown sequences leave no stray
        // letters such as Q or z, and the s after Escape arrives as a letter of its own.
        EXPECT_TRUE(game.waitFor("Ikes_")) << kind;
    }
}

TEST_F(RealTerminal, FunctionKeysWriteDumpsAndALoneEscapeIsAKey) {
    PseudoTerminal game;
    ASSERT_TRUE(game.waitFor(newGameSelected));
    // The notice is closed by a single Escape byte with nothing after it, so the program must not
    // wait for the rest of a sequence.
    for (const char* key : {Xterm::f7, Xterm::f8}) {
        game.type(key);
        ASSERT_TRUE(game.waitFor(dumpNotice));
        game.type("\033");
        ASSERT_TRUE(game.waitUntilGone(dumpNotice));
    }
    // The dump holds the menu as it was before the notice covered it.
    EXPECT_THAT(fileContents("shots/0.txt"), HasSubstr(newGameSelected));
    EXPECT_THAT(fileContents("shots/0.html"), HasSubstr("&nbsp;Quit"));
    game.type("q");
    EXPECT_EQ(game.waitForExit(), 0);
}

TEST_F(RealTerminal, ColoursSuitTheKindOfTerminal) {
    // A palette of 256 colours, one of 8, and a terminal without colours, where bold has to do.
    const std::pair<const char*, const char*> whiteOn[] = {
        {"xterm-256color", "\033[38;5;254m"}, {"xterm", "\033[37m"}, {"vt100", "1m"}};
    for (const auto& [kind, white] : whiteOn) {
        PseudoTerminal game(80, 25, kind);
        ASSERT_TRUE(game.waitFor(newGameSelected)) << kind;
        EXPECT_THAT(game.output(), HasSubstr(white)) << kind;
    }
}

TEST_F(RealTerminal, AResizeIsNoKeyAndThePictureComesBack) {
    PseudoTerminal game(120, 40);
    ASSERT_TRUE(game.waitFor(newGameSelected));
    game.type(Xterm::f7);
    ASSERT_TRUE(game.waitFor(dumpNotice));

    // The notice waits for any key, so a resize mistaken for a key would close it and the wait
    // below would fail.
    game.resize(30, 8);
    ASSERT_TRUE(game.waitFor("Too small"));
    game.resize(80, 25);
    ASSERT_TRUE(game.waitFor(dumpNotice));
    EXPECT_FALSE(game.shows("Too small"));
    game.type(" ");
    ASSERT_TRUE(game.waitFor(newGameSelected));
    // The entry with its bars is 15 columns wide, and (80 - 15) / 2 rounded down gives the 32
    // blanks, so the menu is centred for the new width. The row is polled, as the picture arrives
    // piece by piece.
    EXPECT_TRUE(game.waitUntil([&] { return game.picture().row(11) == std::string(32, ' ') + "|<n New Game >|"; }));
}

TEST_F(RealTerminal, AnUnfitTerminalIsRefusedInOneLine) {
    // One row short of the least size. The line ends in \r\n because the terminal adds the
    // carriage return; in the file written further down it is \n alone.
    PseudoTerminal small(80, 24);
    EXPECT_EQ(small.waitForExit(), 1);
    EXPECT_EQ(small.output(), "Vormaline needs a terminal of at least 80 x 25; this one is 80 x 24.\r\n");

    for (const char* kind : {"dumb", "no-such-kind"}) {
        PseudoTerminal unfit(80, 25, kind);
        EXPECT_EQ(unfit.waitForExit(), 1) << kind;
        EXPECT_THAT(unfit.output(), HasSubstr("needs a terminal")) << kind;
        EXPECT_TRUE(unfit.modesAreAsAtStart()) << kind;
    }

    // All three streams are redirected, so there is no terminal to ask for its size. The quotes
    // keep a path with blanks in one piece, and WEXITSTATUS takes the exit code out of the status
    // that system() returns.
    const int result = std::system(("'" + std::string(gameProgram()) + "' </dev/null >/dev/null 2>errors").c_str());
    EXPECT_EQ(WEXITSTATUS(result), 1);
    EXPECT_EQ(fileContents("errors"), "Vormaline needs a terminal of at least 80 x 25; there is no terminal.\n");
}

TEST_F(RealTerminal, TheProgramEndsWhenItsTerminalGoesAway) {
    PseudoTerminal game;
    ASSERT_TRUE(game.waitFor(newGameSelected));
    // No terminal is left to read from or write to, so the program has to end without a key.
    game.hangUp();
    EXPECT_EQ(game.waitForExit(), 1);
}

TEST_F(RealTerminal, ASignalToEndGivesTheTerminalBack) {
    // Each signal ends its process, so each gets a new one. The modes are compared after the exit,
    // when the program has had its last chance to restore them.
    for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        PseudoTerminal game;
        ASSERT_TRUE(game.waitFor(newGameSelected));
        game.signal(number);
        EXPECT_EQ(game.waitForExit(), 1) << number;
        EXPECT_TRUE(game.modesAreAsAtStart()) << number;
    }
}

} // namespace
