/*
 * Saves the player's options and used hints to save/global.dat, compares the bytes and loads them
 * again. The options are global, so the fixture resets them before and after each test.
 */
#include "game/globals.h"

#include <gtest/gtest.h>

#include "core/save_files.h"
#include "objects/game_state.h"
#include "screen/options.h"
#include "support/temporary_directory.h"

namespace {

using namespace std::string_literals;

class Globals : public testing::Test {
protected:
    Globals() { resetOptions(); }
    ~Globals() override { resetOptions(); }

    std::string savedFile() {
        saveGlobals();
        commitSaveFiles();
        return fileContents("save/global.dat");
    }

    TemporaryDirectory directory;
};

TEST_F(Globals, PreferencesAreSavedInTheirPlacesAndComeBack) {
    EXPECT_TRUE(takeHint(Hint::rest));
    userSettings.backspaceCancels = false;
    // The s suffix keeps the zero bytes inside the literal; without it the string would end at the
    // first one.
    EXPECT_EQ(savedFile().substr(0, 53), "\0\0"
                                         "\0\0\0\0\2\0\0\0\3\0\0\0\3\0\0\0\3\0\0\0\1\0\0\0\4\0\0\0"
                                         "\1\0\1\1\1\1\1\1\1\1\1\1\1\1\1"
                                         "\0\0\1\0\36\0\0\0"s);
    // Back to the defaults, so that the values checked below can only have come from the file.
    resetOptions();
    gameState = GameState::saved;
    loadGlobals();
    EXPECT_FALSE(takeHint(Hint::rest));
    EXPECT_TRUE(takeHint(Hint::help));
    EXPECT_FALSE(userSettings.backspaceCancels);
    EXPECT_EQ(gameState, GameState::running);
}

TEST_F(Globals, AMissingFileChangesNothing) {
    clearHint(Hint::map);
    loadGlobals();
    EXPECT_FALSE(takeHint(Hint::map));
}

TEST_F(Globals, AStyleThatDoesNotExistIsDamage) {
    std::string contents = savedFile();
    // Styles count from 0, so the count itself is the smallest value that is out of range.
    contents[2] = boxStyleCount;
    putFile("save/global.dat", contents);
    EXPECT_EXIT(loadGlobals(), testing::ExitedWithCode(1), "global.dat");
}

} // namespace
