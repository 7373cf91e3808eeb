// Reading keys, and the one table that turns them into commands.
#pragma once

#include "core/directions.h"
#include "core/string.h"

// A key is its character, or one of these.
namespace Key {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
enum : int { up = 257, down, left, right, home, end, pageUp, pageDown, insert, del, f7, f8, other };

constexpr bool isPrintable(int key) {
    return key >= ' ' && key <= '~';
}
} // namespace Key

// The rows of commandTable. The nine moves come first, in the order of the numeric keypad.
// clang-format off
enum class Command {
    southWest, south, southEast, west, wait, east, northWest, north, northEast,
    move, open, close, apply, etch, build, target, fight, kick, volley,
    inventory, load, unload, wield, switchWeapons, wear, takeOff, pickUp, drop, dropMultiple,
    eat, quaff, read, view, chat, adjust, disarmTrap, search, prayer, skills,
    characterInfo, map, look, lookAround, descend, ascend, self, rest, quitGame, help, messages,
    up, down, left, right, enter, space, escape, tab, backspace,
    pageUp, pageDown, home, end, insert, del, memory,
    none,  // the key has no command
    moved, // from a menu: its selection moved
};
// clang-format on

inline constexpr int NUM_COMMANDS = static_cast<int>(Command::none);

struct CommandKey {
    int key;
    Command command;
    const char* name;
    const char* help;
    bool listed; // in the key help
};

extern const CommandKey commandTable[NUM_COMMANDS];

// Shows the picture and waits for a key. F7 and F8 are served here, and never returned.
int getKey();
Command getCommand();

// Waits for a command that names a direction, or for escape.
Command getDirectionCommand();
bool isDirection(Command command);
DirSet commandToDirection(Command command); // which has to name one

Command keyToCommand(int key);
const CommandKey& commandRow(Command command);
int keyOf(Command command);

String keyName(int key);
String commandName(int key); // of a key that has a command
