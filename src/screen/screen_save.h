// A rectangle of the screen, kept while something else lies over it. Saving and restoring leave the cursor alone.
#pragma once

#include <vector>

#include "core/point.h"
#include "core/rectangle.h"
#include "rules/image.h"

class ScreenSave {
public:
    ScreenSave() = default;
    explicit ScreenSave(Rectangle area); // saves at once
    ScreenSave(const ScreenSave&) = delete;
    ScreenSave& operator=(const ScreenSave&) = delete;
    ~ScreenSave() { restore(); }

    void save();
    void restore() const;
    void restoreAndFree();

    // Repairs the old place and saves the new one. Cells that are held for this very area stay as they are.
    void moveTo(Rectangle newArea);

    // Shifts the held cells by the offset, and blanks those that nothing moves into. Draws nothing.
    void scroll(Point offset);

private:
    std::size_t indexOf(Point cell) const;

    Rectangle area;
    std::vector<Image> cells; // row by row; empty while nothing is held
};
