// The picture of 80 x 25 cells, counted from (1, 1), and its cursor.
//
// Drawing changes only the picture in memory. The terminal gets the changed cells, in one flush, whenever a key is
// awaited, so nothing has to be refreshed for the player to see it before answering.
#pragma once

#include "core/point.h"
#include "core/rectangle.h"
#include "core/string.h"
#include "rules/image.h"

inline constexpr int screen_width = 80;
inline constexpr int screen_height = 25;
inline constexpr Rectangle wholeScreen{1, 1, screen_width, screen_height};
inline constexpr Rectangle mapView{1, 3, screen_width, 22};

// One of a flickering colour's shades, drawn at random; any other colour as it is.
Colour resolveColour(Colour colour);

// Drawing leaves the cursor after the last cell. A character that cannot be printed shows as a blank.
void putImage(int x, int y, Image image); // only inside the image clip
void putImageAtCursor(Image image);
void putChar(char character, Colour colour);
void repeatChar(char character, int n, Colour colour);
void writeText(const char* text, Colour colour);
void writeString(const String& text, Colour colour);
void writeAt(int x, int y, const String& text, Colour colour);
void clearScreen();
void clearToEol();

// What a cell shows, in the shade that it was drawn in; a cleared cell is a black blank.
Image getImageAt(int x, int y); // moves the cursor there
Image imageShownAt(Point cell); // leaves the cursor alone
String rowText(int y);          // up to the row's last visible character

// A move to a place outside the screen is refused.
void moveCursor(int x, int y);
void moveCursor(Point cell);
Point cursorPosition();
int cursorX();
int cursorY();

// Where the next window opens.
Point savedCursor();
void setSavedCursor(Point cell);
void saveCursor();

// Shows the picture at once, unless refreshes are suspended. Every call costs a write to the terminal, so it is only
// for what must be seen although no key is awaited: a "please wait" box, each step of a thing in flight.
void refreshScreen();

void cursorOff();
void cursorOn();
bool refreshesSuspended();

// Where floating windows may lie.
Rectangle getBoxBounds();
void setBoxBounds(Rectangle bounds);
void resetBoxBounds();

// Where putImage may draw.
Rectangle getImageClip();
void setImageClip(Rectangle clip);
void resetImageClip();

// Where writeMarkup wraps.
Rectangle getTextClip();
void setTextClip(Rectangle clip);
void resetTextClip();

// Keeps refreshScreen from showing a picture that is half drawn.
class RefreshPause {
public:
    RefreshPause() { cursorOff(); }
    RefreshPause(const RefreshPause&) = delete;
    ~RefreshPause() { cursorOn(); }
};

// Puts the cursor back, and leaves the saved cursor wherever what was drawn meanwhile has set it.
class CursorPlaceKeeper {
public:
    CursorPlaceKeeper() = default;
    CursorPlaceKeeper(const CursorPlaceKeeper&) = delete;
    ~CursorPlaceKeeper() { moveCursor(cursor); }

private:
    Point cursor = cursorPosition();
};

// Puts the cursor and the saved cursor back.
class CursorKeeper {
public:
    CursorKeeper() = default;
    CursorKeeper(const CursorKeeper&) = delete;
    ~CursorKeeper() { setSavedCursor(saved); }

private:
    CursorPlaceKeeper place;
    Point saved = savedCursor();
};

class ScopedTextClip {
public:
    explicit ScopedTextClip(Rectangle clip) { setTextClip(clip); }
    ScopedTextClip(const ScopedTextClip&) = delete;
    ~ScopedTextClip() { setTextClip(before); }

private:
    Rectangle before = getTextClip();
};

// Confines windows and images to the map view, as they are while a game runs.
class ScopedMapClip {
public:
    ScopedMapClip() {
        setBoxBounds(mapView);
        setImageClip(mapView);
    }
    ScopedMapClip(const ScopedMapClip&) = delete;
    ~ScopedMapClip() {
        resetBoxBounds();
        resetImageClip();
    }
};
