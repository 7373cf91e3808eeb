/*
 * Checks the way from a key to a command and on to a direction, along with the names shown for
 * both. The prompt test feeds keys through a terminal held in memory.
 */
#include "screen/keys.h"

#include <gtest/gtest.h>

#include "support/memory_terminal.h"

namespace {

TEST(Keys, NoTwoCommandsShareAKey) {
    // A second row with the same key but another command would fail, as the lookup gives one
    // answer per key.
    for (const CommandKey& row : commandTable) EXPECT_EQ(keyToCommand(row.key), row.command) << row.name;
    EXPECT_EQ(keyToCommand('z'), Command::none);
    EXPECT_EQ(keyToCommand(0), Command::none);
}

TEST(Keys, LettersAndTheCursorBlockNameTheSameDirections) {
    // Both lists follow the order of compassDirections, so an index means the same direction in
    // all three.
    const int letters[] = {'y', 'k', 'u', 'h', 'l', 'b', 'j', 'n'};
    const int block[] = {Key::home, Key::up, Key::pageUp, Key::left, Key::right, Key::end, Key::down, Key::pageDown};
    const auto directionOfKey = [](int key) { return commandToDirection(keyToCommand(key)); };
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(directionOfKey(letters[index]), DirSet{compassDirections[index]}) << index;
        EXPECT_EQ(directionOfKey(block[index]), DirSet{compassDirections[index]}) << index;
    }
    for (const char key : {'5', '.'}) EXPECT_TRUE(directionOfKey(key).hasSelf() && !directionOfKey(key).hasGround());
    for (const char key : {'<', '>'}) EXPECT_TRUE(directionOfKey(key).hasGround() && !directionOfKey(key).hasSelf());
}

TEST(Keys, ADirectionPromptIgnoresOtherKeys) {
    MemoryTerminal terminal;
    // The first call skips four keys and stops at '>', leaving "m" and Escape for the second.
    terminal.type("iz\r >m\033");
    EXPECT_EQ(getDirectionCommand(), Command::descend);
    EXPECT_EQ(getDirectionCommand(), Command::escape);
}

TEST(Keys, KeysAndCommandsHaveReadableNames) {
    const std::pair<int, const char*> names[] = {
        {';', ";"}, {Key::escape, "Esc"}, {Key::tab, "Tab"}, {Key::insert, "Insert"}, {Key::del, "Delete"}};
    for (const auto& [key, name] : names) EXPECT_EQ(keyName(key).view(), name);
    EXPECT_EQ(commandName('T').view(), "take off");
}

} // namespace
