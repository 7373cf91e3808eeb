// What the screen needs of a display and a keyboard. The game runs on curses, the tests on a terminal in memory.
#pragma once

#include <optional>

#include "core/point.h"
#include "rules/image.h"

// Positions count from (1, 1). Nothing is seen before a flush.
class Terminal {
public:
    virtual void wipe() = 0;
    virtual void put(Point cell, Image image) = 0; // a printable character in a steady colour
    virtual void flush(Point cursor) = 0;

    // Waits for a key, in the codes of keys.h. No key means that the picture was lost and has to be sent again.
    virtual std::optional<int> readKey() = 0;

protected:
    ~Terminal() = default;
};

// Puts the screen on this terminal (null for none), blank and with all its settings as at program start.
void attachTerminal(Terminal* terminal);

// Shows the picture and waits for a key. Everything but the screen dumps reads its keys with getKey instead.
int awaitTerminalKey();
