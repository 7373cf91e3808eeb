/*
 * Holds the look of the window styles and draws frames, titles and blank interiors from it.
 * drawBox puts the frame down first and writes the title over its top edge; the interior is left
 * alone until clearInterior blanks it. frameAround works out beforehand where a window of a given
 * content size goes, and draws nothing.
 */
#include "screen/window_style.h"

#include <algorithm>

#include "screen/screen.h"

namespace {

using enum Colour;

// clang-format off
constexpr WindowStyle windowStyles[boxStyleCount] = {
    // name       corners; top, bottom, right and left edge; title brackets and markers; title, text and prompt
    {"Main",      {'+', grey},     {'+', grey},     {'+', grey},     {'+', grey},
                  {'-', darkGrey}, {'-', darkGrey}, {'|', darkGrey}, {'|', darkGrey},
                  {'[', grey},     {']', grey},     {'<', grey},     {'>', grey},     white, white,  grey},
    {"Error",     {'.', pink},     {'.', pink},     {':', pink},     {':', pink},
                  {'.', pink},     {'.', pink},     {':', pink},     {':', pink},
                  {':', pink},     {':', pink},     {'=', pink},     {'=', pink},     white, yellow, red},
    {"Inventory", {'-', grey},     {'-', grey},     {'-', grey},     {'-', grey},
                  {'-', grey},     {'-', grey},     {' ', grey},     {' ', grey},
                  {'(', white},    {')', white},    {'<', grey},     {'>', grey},     white, white,  grey},
    {"Pop Up",    {'.', grey},     {'.', grey},     {'`', grey},     {'\'', grey},
                  {'-', grey},     {'-', grey},     {'|', grey},     {'|', grey},
                  {'(', white},    {')', white},    {'<', grey},     {'>', grey},     white, white,  grey},
    {"Message",   {'.', darkGrey}, {'.', darkGrey}, {':', darkGrey}, {':', darkGrey},
                  {'.', darkGrey}, {'.', darkGrey}, {':', darkGrey}, {':', darkGrey},
                  {':', darkGrey}, {':', darkGrey}, {'[', grey},     {']', grey},     white, white,  grey},
};
// clang-format on

constexpr int titleIndent = 2;
// Two columns of indent and one bracket on each side, 6 in all.
constexpr int titleMargins = 2 * (titleIndent + 1); // with the brackets

// An inactive window differs only in its white parts, which turn grey; other colours stay.
Colour dimmedUnless(bool active, Colour colour) {
    return !active && colour == white ? grey : colour;
}

void putFrameImage(Image image, bool active) {
    putChar(image.glyph, dimmedUnless(active, image.colour));
}

void drawBorderRow(Rectangle rect, int y, Image left, Image edge, Image right, bool active) {
    moveCursor(rect.left(), y);
    putFrameImage(left, active);
    // The two corners take the other cells, so the rectangle must be at least 2 wide. A full row
    // of 80 repeats the edge 78 times, within the limit that repeatChar asserts.
    repeatChar(edge.glyph, rect.width() - 2, dimmedUnless(active, edge.colour));
    putFrameImage(right, active);
}

// A title is plain text, so every character of it counts.
String fitTitle(const String& title, int room) {
    if (title.length() <= room) return title;
    // With room for 10, a title of 14 characters keeps its first 8 and gets two dots. With room
    // below 2 the dots alone remain, even where they do not fit; drawBox checks for that.
    return String(title.view().substr(0, std::max(room - 2, 0))) + "..";
}

// How far a span has to move to lie between two bounds. The second bound wins when it cannot satisfy both.
int shiftInside(int first, int last, int lowest, int highest) {
    // With bounds 1 to 80, a span from 70 to 84 moves by -4, and one from -3 to 10 by 4. A span
    // from -10 to 90 is too long and moves by -10, so that it ends at 80.
    return std::min(std::max(lowest - first, 0), highest - last);
}

} // namespace

const WindowStyle& windowStyle(BoxStyle style) {
    // The style is the row number, so the table must stay in the order of BoxStyle.
    return windowStyles[static_cast<int>(style)];
}

void drawFrame(Rectangle rect, BoxStyle style, bool active) {
    const WindowStyle& look = windowStyle(style);
    drawBorderRow(rect, rect.top(), look.topLeft, look.topEdge, look.topRight, active);
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        moveCursor(rect.left(), y);
        putFrameImage(look.leftEdge, active);
        moveCursor(rect.right(), y);
        putFrameImage(look.rightEdge, active);
    }
    drawBorderRow(rect, rect.bottom(), look.bottomLeft, look.bottomEdge, look.bottomRight, active);
}

void drawBox(Rectangle rect, const String& title, BoxStyle style, bool active) {
    const WindowStyle& look = windowStyle(style);
    drawFrame(rect, style, active);
    // A title that would run out of so narrow a box could never be rubbed out again.
    const String shownTitle = fitTitle(title, rect.width() - titleMargins);
    // In a box 5 wide the title is cut to two dots, which need 6 columns with indent and brackets,
    // so none is drawn. At a width of 6 they just fit.
    if (titleIndent + shownTitle.length() + 2 > rect.width()) return;
    moveCursor(rect.left() + titleIndent, rect.top());
    putFrameImage(look.titleLeft, active);
    writeString(shownTitle, dimmedUnless(active, look.title));
    putFrameImage(look.titleRight, active);
}

void clearInterior(Rectangle frame) {
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        moveCursor(frame.left() + 1, y);
        repeatChar(' ', frame.width() - 2, grey);
    }
}

Rectangle frameAround(Point anchor, int width, int height, Rectangle bounds) {
    // The frame adds a border and a blank column on both sides of the content, but no blank rows.
    // Content of 10 by 3 around (40, 12) gives a frame from (33, 10) to (46, 14), which is 14 by
    // 5.
    const Point topLeft = anchor - Point(width / 2 + 2, height / 2 + 1);
    Rectangle frame(topLeft, topLeft + Point(width + 3, height + 1));
    frame += Point(shiftInside(frame.left(), frame.right(), bounds.left(), bounds.right()),
                   shiftInside(frame.top(), frame.bottom(), bounds.top(), bounds.bottom()));
    // A frame larger than the bounds still sticks out after the shift, and is cut down here.
    // Callers must therefore take the inner size from the result, not from what they asked for.
    return frame &= bounds;
}
