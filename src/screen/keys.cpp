/*
 * Turns terminal keys into commands, and commands into directions. The command readers go through
 * getKey, so the screen dumps also work while they wait. keyToCommand searches the table by key,
 * but commandRow indexes it by the command's number, so the rows of commandTable have to stand in
 * the order of the enum.
 */
#include "screen/keys.h"

#include <optional>

#include "core/assertion.h"
#include "screen/screen_dump.h"
#include "screen/terminal.h"

namespace {

// The cursor block works like the numeric keypad.
std::optional<DirSet> directionNamedBy(Command command) {
    DirSet centre;
    // clang-format off
    switch (command) {
    case Command::northWest: case Command::home:     return DirSet{Direction::northWest};
    case Command::north:     case Command::up:       return DirSet{Direction::north};
    case Command::northEast: case Command::pageUp:   return DirSet{Direction::northEast};
    case Command::west:      case Command::left:     return DirSet{Direction::west};
    case Command::east:      case Command::right:    return DirSet{Direction::east};
    case Command::southWest: case Command::end:      return DirSet{Direction::southWest};
    case Command::south:     case Command::down:     return DirSet{Direction::south};
    case Command::southEast: case Command::pageDown: return DirSet{Direction::southEast};
    // Both commands give the same set, so up and down are not told apart here.
    case Command::descend:   case Command::ascend:   centre.setGround(true); return centre;
    case Command::wait:      case Command::self:     centre.setSelf(true);   return centre;
    default:                                         return std::nullopt;
    }
    // clang-format on
}

} // namespace

int getKey() {
    while (true) {
        switch (const int key = awaitTerminalKey()) {
        // The break leaves only the switch; the loop then waits for the next key.
        case Key::f7: screenDumpText(); break;
        case Key::f8: screenDumpHtml(); break;
        default: return key;
        }
    }
}

Command getCommand() {
    return keyToCommand(getKey());
}

Command getDirectionCommand() {
    while (true) {
        const Command command = getCommand();
        // Escape is tested apart because it names no direction. Wait, self, descend and ascend do
        // count as directions.
        if (command == Command::escape || isDirection(command)) return command;
    }
}

bool isDirection(Command command) {
    return directionNamedBy(command).has_value();
}

DirSet commandToDirection(Command command) {
    const std::optional<DirSet> direction = directionNamedBy(command);
    if (!direction) UNREACHABLE();
    return *direction;
}

Command keyToCommand(int key) {
    for (const CommandKey& row : commandTable) {
        // If two rows share a key, the first one wins.
        if (row.key == key) return row.command;
    }
    return Command::none;
}

const CommandKey& commandRow(Command command) {
    // The values none and moved have no row. South is the second enumerator, so its number is 1
    // and it reads row 1.
    ASSERT(command < Command::none);
    return commandTable[static_cast<int>(command)];
}

int keyOf(Command command) {
    return commandRow(command).key;
}

String keyName(int key) {
    switch (key) {
    case Key::tab: return "Tab";
    case Key::escape: return "Esc";
    case Key::enter: return "Enter";
    case Key::backspace: return "Backspace";
    case Key::insert: return "Insert";
    case Key::del: return "Delete";
    // Any other key that is not printable, such as Key::up, comes out as a blank.
    default: return String(Key::isPrintable(key) ? static_cast<char>(key) : ' ');
    }
}

String commandName(int key) {
    // A key without a command turns into none here, which commandRow does not accept.
    return commandRow(keyToCommand(key)).name;
}
