/*
 * Copies a rectangle of cells out of the picture and draws them back later. An empty vector means
 * that nothing is held, which makes restoring do nothing and lets moveTo save afresh. Destruction
 * restores too, so the order in which overlapping saves end matters.
 */
#include "screen/screen_save.h"

#include "screen/screen.h"

ScreenSave::ScreenSave(Rectangle area) : area(area) {
    save();
}

void ScreenSave::save() {
    cells.resize(static_cast<std::size_t>(area.width()) * area.height());
    for (const Point cell : area.points()) cells[indexOf(cell)] = imageShownAt(cell);
}

// Past the image clip too: a popup box can reach into the message rows and the status rows.
void ScreenSave::restore() const {
    if (cells.empty()) return;
    const CursorKeeper keeper;
    for (const Point cell : area.points()) {
        // moveCursor would refuse such a cell, and its image would overwrite the one under the
        // cursor.
        if (!wholeScreen.contains(cell)) continue;
        moveCursor(cell);
        putImageAtCursor(cells[indexOf(cell)]);
    }
}

void ScreenSave::restoreAndFree() {
    restore();
    cells = std::vector<Image>();
}

void ScreenSave::moveTo(Rectangle newArea) {
    if (newArea != area) {
        // The old place is repaired first, because the new area may overlap it and would otherwise
        // save the window's own cells.
        restoreAndFree();
        area = newArea;
    }
    if (cells.empty()) save();
}

void ScreenSave::scroll(Point offset) {
    if (cells.empty()) return;
    std::vector<Image> shifted(cells.size());
    for (const Point cell : area.points()) {
        if (area.contains(cell + offset)) shifted[indexOf(cell + offset)] = cells[indexOf(cell)];
    }
    cells.swap(shifted);
}

std::size_t ScreenSave::indexOf(Point cell) const {
    return (cell - area.topLeft()).index(area.width());
}
