// The base of the framed windows that float over the map. It opens at the saved cursor, keeps inside the box bounds,
// and puts back what lay beneath it when it is closed or destroyed.
#pragma once

#include "screen/screen.h"
#include "screen/screen_save.h"
#include "screen/window_style.h"

class FloatBox {
public:
    virtual ~FloatBox() = default;

    virtual void draw() = 0;
    void redraw(); // the frame too

    // Also puts the cursor and the saved cursor back where they were at opening. The box may be drawn again.
    void close();

    // Of the content.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void setTitle(const String& newTitle);
    void setAnchor(Point centre);
    void setFixedRect(Rectangle newFrame);
    void setActive(bool nowActive);

    Point anchor() const;
    Rectangle rect(); // border included
    bool isActive() const { return active; }

protected:
    explicit FloatBox(BoxStyle style) : style(style) {}

    void drawFrame();
    void markDirty() { dirty = true; }
    bool isDirty() const { return dirty; }
    bool frameOutOfDate() const { return dirty || frameChanged; } // drawFrame would draw it

    const BoxStyle style;
    String title;

private:
    void place();
    void placeIfFloating();

    const Point cursorAtOpening = cursorPosition();
    const Point savedCursorAtOpening = savedCursor();
    ScreenSave beneath;
    Rectangle frame;
    Point floatsAround = savedCursorAtOpening;
    bool fixed = false;
    bool dirty = true; // the frame has to be placed and drawn
    bool active = true;
    bool frameChanged = false;
};
