// Follows what curses writes for an xterm, closely enough to tell what the player would see.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/point.h"

class TerminalEmulator {
public:
    TerminalEmulator(int width, int height) { resize(width, height); }

    void feed(std::string_view bytes);
    void resize(int newWidth, int newHeight); // loses the picture, as a terminal may

    // Counted from 1. Rows have no trailing blanks.
    std::string row(int y) const;
    std::string text() const;
    Point cursor() const { return at + Point(1, 1); }

private:
    void print(char character);
    void control(char character);
    void finishSequence();
    void command(char name, int first, int second);
    void scroll(int fromRow, int rowsUp);
    void lineFeed();
    void erase(int fromColumn, int count);

    int width = 0;
    int height = 0;
    std::vector<std::string> rows;
    Point at; // from (0, 0); x is the width while a wrap is due
    Point kept;
    int scrollTop = 0;
    int scrollBottom = 0;
    char lastPrinted = ' ';
    std::string sequence; // the escape sequence that is under way
};
