/*
 * Keeps the screen as a picture in memory, which the drawing functions change through one shared
 * cursor. Showing it compares that picture with a copy of what the terminal has, sends the cells
 * that differ and flushes once. Flickering colours are settled when a cell is drawn, so the
 * picture holds steady shades. The clips, box bounds and saved cursor are kept in the same record,
 * for other code to read and set. A terminal has to be attached before a key is awaited; without
 * one, refreshing does nothing.
 */
#include "screen/screen.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/assertion.h"
#include "core/random.h"
#include "screen/keys.h"
#include "screen/terminal.h"

namespace {

constexpr Image clearedCell{' ', Colour::black};

using Row = std::array<Image, screen_width>;
using Picture = std::array<Row, screen_height>;

constexpr Picture blankPicture() {
    Picture picture;
    for (Row& row : picture) row.fill(clearedCell);
    return picture;
}

struct Screen {
    Terminal* terminal = nullptr;
    Picture drawn = blankPicture();
    Picture shown = blankPicture(); // what the terminal has
    Point cursor{1, 1};
    Point shownCursor{1, 1};
    // True at first, so the first showing wipes whatever the terminal had before.
    bool repaint = true;
    // A count, not a flag: pauses may nest, and refreshes resume when the last one ends.
    int cursor_off = 0;
    Point savedCursor{screen_width / 2, screen_height / 2};
    Rectangle boxBounds = wholeScreen;
    Rectangle imageClip = wholeScreen;
    Rectangle textClip = wholeScreen;
};

// Initialised at compile time, so it is ready even for code that runs before main.
constinit Screen screen;

// Checks no bounds. The cell must lie on the screen, which moveCursor ensures for the cursor.
Image& cellAt(Point cell) {
    return screen.drawn[cell.y - 1][cell.x - 1];
}

// The cursor runs on into the next row, and stops in the very last cell.
void drawAndAdvance(char character, Colour shade) {
    Point& cursor = screen.cursor;
    cellAt(cursor) = {Key::isPrintable(character) ? character : ' ', shade};
    // After (80, 3) comes (1, 4). At (80, 25) the cursor stays, and further characters overwrite
    // that cell.
    if (cursor.x < screen_width) {
        ++cursor.x;
    } else if (cursor.y < screen_height) {
        cursor = {1, cursor.y + 1};
    }
}

bool sendChangesOfRow(int y) {
    const Row& drawn = screen.drawn[y - 1];
    Row& shown = screen.shown[y - 1];
    // Skips an unchanged row cheaply; for the others, the loop below decides cell by cell what is
    // sent.
    if (std::memcmp(&drawn, &shown, sizeof(Row)) == 0) return false;
    for (int x = 1; x <= screen_width; ++x) {
        if (drawn[x - 1] != shown[x - 1]) screen.terminal->put({x, y}, drawn[x - 1]);
    }
    shown = drawn;
    return true;
}

void showPicture() {
    if (!screen.terminal) return;
    // A cursor that has moved needs a flush even when no cell has changed.
    bool changed = screen.repaint || screen.cursor != screen.shownCursor;
    if (screen.repaint) {
        screen.terminal->wipe();
        // After the wipe the terminal is taken to be blank, so the cleared cells need not be sent.
        screen.shown = blankPicture();
        screen.repaint = false;
    }
    // The |= calls the function for every row; a short-circuiting || would stop sending after the
    // first changed one.
    for (int y = 1; y <= screen_height; ++y) changed |= sendChangesOfRow(y);
    if (!changed) return;
    screen.terminal->flush(screen.cursor);
    screen.shownCursor = screen.cursor;
}

} // namespace

void attachTerminal(Terminal* terminal) {
    // Replaces the whole record, so the picture, cursors, clips and suspension count also return
    // to their defaults.
    screen = {.terminal = terminal};
}

int awaitTerminalKey() {
    ASSERT(screen.terminal);
    while (true) {
        showPicture(); // even while refreshes are suspended: nobody can answer what they cannot see
        if (const std::optional<int> key = screen.terminal->readKey()) return *key;
        screen.repaint = true;
    }
}

Colour resolveColour(Colour colour) {
    using enum Colour;
    // Relies on the order of the enum: every steady colour comes before fire.
    if (colour < fire) return colour;
    switch (colour) {
    case fire: return randomElement({yellow, red, orange});
    case spark: return randomElement({lightBlue, white, silver});
    case water: return coinFlip() ? blue : lightBlue;
    case smoke: return coinFlip() ? darkGrey : grey;
    default: return randomElement({violet, red, orange, yellow, green, blue, indigo});
    }
}

void putImage(int x, int y, Image image) {
    // Outside the clip the cursor does not move either. The clip must lie within the screen,
    // because moveCursor refuses other cells and the image would then land at the old cursor.
    if (!screen.imageClip.contains(Point(x, y))) return;
    moveCursor(x, y);
    putImageAtCursor(image);
}

void putImageAtCursor(Image image) {
    putChar(image.glyph, image.colour);
}

void putChar(char character, Colour colour) {
    drawAndAdvance(character, resolveColour(colour));
}

void repeatChar(char character, int n, Colour colour) {
    ASSERT(n < 80);
    // Resolved once, so that a whole run gets the same shade of a flickering colour.
    const Colour shade = resolveColour(colour);
    while (n-- > 0) drawAndAdvance(character, shade);
}

void writeText(const char* text, Colour colour) {
    const Colour shade = resolveColour(colour);
    while (*text) drawAndAdvance(*text++, shade);
}

void writeString(const String& text, Colour colour) {
    writeText(text.c_str(), colour);
}

void writeAt(int x, int y, const String& text, Colour colour) {
    moveCursor(x, y);
    writeString(text, colour);
}

void clearScreen() {
    screen.drawn = blankPicture();
    screen.cursor = {1, 1};
    // Forces a wipe and a full redraw at the next showing, not just the changed cells.
    screen.repaint = true;
}

void clearToEol() {
    Row& row = screen.drawn[screen.cursor.y - 1];
    // Includes the cell under the cursor, and leaves the cursor where it is.
    std::fill(row.begin() + (screen.cursor.x - 1), row.end(), clearedCell);
}

Image getImageAt(int x, int y) {
    moveCursor(x, y);
    return imageShownAt({x, y});
}

Image imageShownAt(Point cell) {
    return wholeScreen.contains(cell) ? cellAt(cell) : clearedCell;
}

String rowText(int y) {
    char characters[screen_width];
    std::size_t length = 0;
    for (int x = 1; x <= screen_width; ++x) {
        const Image cell = imageShownAt({x, y});
        characters[x - 1] = cell.glyph;
        // Remembers the last visible column, so trailing blanks are dropped but inner ones stay:
        // "ab" in columns 1 and 2 and "c" in column 5 give a length of 5.
        if (cell.glyph != ' ' && cell.colour != Colour::black) length = x;
    }
    return String(std::string_view(characters, length));
}

void moveCursor(int x, int y) {
    moveCursor(Point(x, y));
}

void moveCursor(Point cell) {
    if (wholeScreen.contains(cell)) screen.cursor = cell;
}

void refreshScreen() {
    if (!refreshesSuspended()) showPicture();
}

void cursorOn() {
    int& cursor_off = screen.cursor_off;
    --cursor_off;
    ASSERT(cursor_off >= 0);
}

// clang-format off
void cursorOff()          { ++screen.cursor_off; }
bool refreshesSuspended() { return screen.cursor_off > 0; }

Point cursorPosition() { return screen.cursor; }
int cursorX()          { return screen.cursor.x; }
int cursorY()          { return screen.cursor.y; }

Point savedCursor()             { return screen.savedCursor; }
void setSavedCursor(Point cell) { screen.savedCursor = cell; }
void saveCursor()               { screen.savedCursor = screen.cursor; }

Rectangle getBoxBounds()            { return screen.boxBounds; }
void setBoxBounds(Rectangle bounds) { screen.boxBounds = bounds; }
void resetBoxBounds()               { screen.boxBounds = wholeScreen; }

Rectangle getImageClip()          { return screen.imageClip; }
void setImageClip(Rectangle clip) { screen.imageClip = clip; }
void resetImageClip()             { screen.imageClip = wholeScreen; }

Rectangle getTextClip()          { return screen.textClip; }
void setTextClip(Rectangle clip) { screen.textClip = clip; }
void resetTextClip()             { screen.textClip = wholeScreen; }
// clang-format on
