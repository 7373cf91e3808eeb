/*
 * Draws the frame lazily: the setters only mark it, and drawFrame later places it, moves the store
 * of what lies beneath, and draws. A fixed frame skips the placing.
 */
#include "screen/float_box.h"

void FloatBox::redraw() {
    dirty = true;
    draw();
}

void FloatBox::close() {
    beneath.restoreAndFree();
    dirty = true;
    moveCursor(cursorAtOpening);
    setSavedCursor(savedCursorAtOpening);
}

void FloatBox::setTitle(const String& newTitle) {
    title = newTitle;
    dirty = true;
}

void FloatBox::setAnchor(Point centre) {
    floatsAround = centre;
    fixed = false;
    dirty = true;
}

void FloatBox::setFixedRect(Rectangle newFrame) {
    frame = newFrame;
    fixed = true;
    dirty = true;
}

void FloatBox::setActive(bool nowActive) {
    // Adding to the flag keeps a pending change when a second call before the next draw changes
    // nothing.
    frameChanged |= nowActive != active;
    active = nowActive;
}

Point FloatBox::anchor() const {
    return fixed ? frame.centre() : floatsAround;
}

Rectangle FloatBox::rect() {
    placeIfFloating();
    return frame;
}

void FloatBox::place() {
    if (dirty) frame = frameAround(floatsAround, width(), height(), getBoxBounds());
}

void FloatBox::placeIfFloating() {
    if (!fixed) place();
}

void FloatBox::drawFrame() {
    if (!dirty && !frameChanged) return;
    // This has to run before dirty is cleared, as place works out a new frame only while it is
    // set.
    beneath.moveTo(rect());
    drawBox(frame, title, style, active);
    dirty = false;
    frameChanged = false;
}
