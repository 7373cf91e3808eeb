/*
 * Lays out text blocks inside a framed window. Areas are kept relative to the interior, so they
 * are shifted to screen cells at each drawing, and the size that the pane asks for grows with
 * them.
 */
#include "screen/pane.h"

#include <algorithm>

namespace {

constexpr int leastWidth = 6;

void drawTextArea(const TextArea& block, Rectangle interior) {
    Rectangle area = block.area;
    area += interior.topLeft();
    area &= interior;
    const ScopedTextClip clip(area);
    // A copy is used up row by row, so the block keeps its whole text for the next drawing.
    String rest = block.text;
    for (Point start = area.topLeft(); area.contains(start) && !rest.isEmpty(); ++start.y) {
        moveCursor(start);
        rest = writeMarkup(rest, block.colour);
    }
}

} // namespace

Pane::Pane(BoxStyle style, const String& title) : FloatBox(style) {
    setTitle(title);
}

TextArea& Pane::addTextArea(Rectangle area, const String& text, Colour colour) {
    areas.add({area, text, colour});
    markDirty();
    return areas.back();
}

void Pane::draw() {
    drawFrame();
    clearInterior(rect());
    for (const TextArea& block : areas) drawTextArea(block, rect().inset(1));
}

// An area may use the blank columns on both sides of the content, and its own last column always stays empty.
int Pane::width() const {
    int widest = std::max(leastWidth, title.visibleLength() + 2);
    // An area at left 0 with width 20 asks for a content width of 17.
    for (const TextArea& block : areas) widest = std::max(widest, block.area.left() + block.area.width() - 3);
    return widest;
}

int Pane::height() const {
    int highest = 1;
    for (const TextArea& block : areas) highest = std::max(highest, block.area.top() + block.area.height());
    return highest;
}
