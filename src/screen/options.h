// What is kept of the player's preferences: the windows' styles, the hints not yet shown, and a few settings.
#pragma once

#include <cstdint>

#include "core/string.h"
#include "screen/keys.h"
#include "screen/window_style.h"

class Reader;
class Writer;

// In the order in which their styles are saved.
enum class WindowKind {
    main,    // the title menu, character creation, the key help
    command, // the menus of commands and of the inventory
    spare,
    action,   // the inventory's action menu
    question, // offers, quantities, a new letter
    warning,
    message, // the message history, "please wait"
};
inline constexpr int windowKindCount = 7;

struct BoxStyles {
    BoxStyle ofKind[windowKindCount] = {BoxStyle::main,  BoxStyle::inventory, BoxStyle::popUp,  BoxStyle::popUp,
                                        BoxStyle::popUp, BoxStyle::error,     BoxStyle::message};

    BoxStyle operator[](WindowKind kind) const { return ofKind[static_cast<int>(kind)]; }
};

// In the order in which they are saved.
// clang-format off
enum class Hint {
    map, rest, ascend, descend, search, disarm, load, wield, fluids, pickUp, inventory, chat, settle, direction, help,
};
// clang-format on
inline constexpr int hintCount = 15;

// True while a hint has not been shown.
struct HelpHints {
    bool pending[hintCount] = {true, true, true, true, true, true, true, true,
                               true, true, true, true, true, true, true};

    bool& operator[](Hint hint) { return pending[static_cast<int>(hint)]; }
};

struct UserSettings {
    bool keepPlayerCentred = false; // otherwise the view scrolls by whole levels
    bool backspaceCancels = true;
    bool deleteCancels = true;
    std::int32_t walkLimit = 30; // the most steps of one repeated walk
};

extern BoxStyles boxStyles;
extern HelpHints helpHints;
extern UserSettings userSettings;

// True only the first time: the caller then shows the hint.
bool takeHint(Hint hint);
// The player has found out without it.
void clearHint(Hint hint);

// The wording of most hints. keyHint(Command::help, "for help.") reads "Press '?' for help." in yellow.
String keyHint(Command command, const String& purpose);

// The three records above, as they stand in the file of the globals.
void resetPreferences();
void savePreferences(Writer& out);
void loadPreferences(Reader& in);
