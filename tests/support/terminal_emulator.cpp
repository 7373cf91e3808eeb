/*
 * Turns a stream of bytes into a grid of characters, one byte to a cell. Each byte goes to print,
 * to control or into the pending escape sequence, which is kept between calls, so a sequence may
 * arrive in pieces. A finished one is split into its last letter and up to two numbers for command
 * to carry out; those it does not know are dropped. Inside, cells are counted from 0.
 */
#include "support/terminal_emulator.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char escape = '\033';
constexpr int tabWidth = 8;
constexpr int secondScreenMode = 1049;

bool isComplete(const std::string& sequence) {
    if (sequence.size() < 2) return false;
    // The size check is needed because '[' itself lies above '@' and would otherwise end the
    // sequence at once.
    if (sequence[1] == '[') return sequence.size() > 2 && sequence.back() >= '@';
    return sequence.size() == (sequence[1] == '(' || sequence[1] == ')' ? 3 : 2);
}

} // namespace

void TerminalEmulator::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        if (byte == escape || !sequence.empty()) {
            sequence += byte;
            if (isComplete(sequence)) finishSequence();
        } else if (byte < ' ') {
            control(byte);
        } else {
            print(byte);
        }
    }
}

void TerminalEmulator::resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    rows.assign(height, std::string(width, ' '));
    at = kept = {};
    scrollTop = 0;
    scrollBottom = height - 1;
}

std::string TerminalEmulator::row(int y) const {
    const std::string& cells = rows.at(y - 1);
    // In a blank row the search gives npos, and adding 1 wraps it to 0, so the answer is empty.
    return cells.substr(0, cells.find_last_not_of(' ') + 1);
}

std::string TerminalEmulator::text() const {
    std::string all;
    for (int y = 1; y <= height; ++y) all += row(y) + '\n';
    return all;
}

void TerminalEmulator::print(char character) {
    // The wrap waits for the next character, so filling the last cell of the bottom row does not
    // scroll the picture.
    if (at.x == width) {
        at.x = 0;
        lineFeed();
    }
    rows[at.y][at.x++] = lastPrinted = character;
}

void TerminalEmulator::control(char character) {
    switch (character) {
    case '\r': at.x = 0; break;
    case '\n': lineFeed(); break;
    // While a wrap is due x is one past the edge, so it is first brought back: at width 80, 80
    // counts as 79 and becomes 78.
    case '\b': at.x = std::max(std::min(at.x, width - 1) - 1, 0); break;
    // Column 3 goes to 8, and column 8 to 16, but never past the last column.
    case '\t': at.x = std::min((at.x / tabWidth + 1) * tabWidth, width - 1); break;
    }
}

void TerminalEmulator::finishSequence() {
    int first = 0;
    int second = 0;
    switch (sequence[1]) {
    case '7': kept = at; break;
    case '8': at = kept; break;
    case 'M': at.y == scrollTop ? scroll(scrollTop, -1) : command('A', 1, 0); break;
    case '[':
        // Numbers that are absent stay 0. A '?' is skipped, so "?1049h" gives 1049.
        std::sscanf(sequence.c_str() + (sequence[2] == '?' ? 3 : 2), "%d;%d", &first, &second);
        command(sequence.back(), first, second);
        break;
    }
    sequence.clear();
}

void TerminalEmulator::command(char name, int first, int second) {
    const int count = std::max(first, 1);
    const auto moveTo = [this](int x, int y) { at = {std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)}; };
    switch (name) {
    case 'A': return moveTo(at.x, at.y - count);
    case 'B': return moveTo(at.x, at.y + count);
    case 'C': return moveTo(at.x + count, at.y);
    case 'D': return moveTo(at.x - count, at.y);
    case 'G': return moveTo(count - 1, at.y);
    case 'd': return moveTo(at.x, count - 1);
    // The row comes first: "5;10" leads to x 9 and y 4. An absent column gives -1, which is
    // clamped to 0.
    case 'H': return moveTo(second - 1, count - 1);
    case 'X': return erase(at.x, count);
    case 'K': return first == 1 ? erase(0, at.x + 1) : erase(at.x, width);
    case 'L': return scroll(at.y, -count);
    case 'M': return scroll(at.y, count);
    case 'S': return scroll(scrollTop, count);
    case 'T': return scroll(scrollTop, -count);
    case 'P': return rows[at.y].erase(at.x, count).resize(width, ' ');
    case '@': return rows[at.y].insert(at.x, count, ' ').resize(width);
    case 'b':
        for (int copy = 0; copy < count; ++copy) print(lastPrinted);
        return;
    case 'J':
        erase(at.x, width);
        // With 0 the rows below the cursor are blanked, with anything else every row.
        return std::fill(rows.begin() + (first == 0 ? at.y + 1 : 0), rows.end(), std::string(width, ' '));
    case 'r':
        // "5;20" makes rows 4 to 19 scroll; without numbers the whole screen does.
        scrollBottom = std::min(second > 0 ? second : height, height) - 1;
        scrollTop = std::min(count - 1, scrollBottom);
        return moveTo(0, 0);
    case 'h':
    case 'l':
        // There is one grid for both screens, so switching either way starts with a blank one.
        if (first == secondScreenMode) resize(width, height);
    }
}

void TerminalEmulator::scroll(int fromRow, int rowsUp) {
    // Reading from a copy lets rows move up or down without overwriting a source that is still
    // needed.
    const std::vector<std::string> before = rows;
    for (int y = fromRow; y <= scrollBottom; ++y) {
        const int source = y + rowsUp;
        rows[y] = source >= fromRow && source <= scrollBottom ? before[source] : std::string(width, ' ');
    }
}

void TerminalEmulator::lineFeed() {
    if (at.y == scrollBottom) return scroll(scrollTop, 1);
    at.y = std::min(at.y + 1, height - 1);
}

void TerminalEmulator::erase(int fromColumn, int count) {
    // The clipping lets callers pass the full width as the count, whatever the column.
    for (int x = fromColumn; x < std::min(fromColumn + count, width); ++x) rows[at.y][x] = ' ';
}
