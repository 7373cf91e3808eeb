/*
 * Draws a one-line box around its anchor and holds the cells beneath it, so that hiding it can put
 * them back.
 */
#include "screen/popup_box.h"

#include <algorithm>

#include "screen/keys.h"

namespace {

constexpr Rectangle aboveStatusLine{1, 1, screen_width, screen_height - 1};

} // namespace

void PopupBox::draw() {
    const Rectangle line = drawEmpty(text.length());
    moveCursor(line.topLeft());
    saveCursor();
    putChar(' ', Colour::grey);
    writeString(String(text.view().substr(0, line.width() - 2)), windowStyle(style).text);
    putChar(' ', Colour::grey);
}

int PopupBox::waitKey() {
    return getKey();
}

void PopupBox::hide() {
    beneath.restore();
}

Rectangle PopupBox::drawEmpty(int lineWidth) {
    const Rectangle frame = frameAround(anchor, std::max(title.length() + 2, lineWidth), 1, aboveStatusLine);
    // Must come before the box is drawn, or the box itself would be saved as what lies beneath.
    beneath.moveTo(frame);
    drawBox(frame, title, style, true);
    clearInterior(frame);
    return frame.inset(1);
}
