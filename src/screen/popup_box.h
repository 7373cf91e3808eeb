// A box of one line of plain text under a title. It opens at the saved cursor and repairs the screen when it goes.
#pragma once

#include "screen/screen.h"
#include "screen/screen_save.h"
#include "screen/window_style.h"

class PopupBox {
public:
    PopupBox(const String& title, const String& text, BoxStyle style) : text(text), style(style), title(title) {}
    virtual ~PopupBox() = default;

    void setStyle(BoxStyle newStyle) { style = newStyle; }
    void setAnchor(Point centre) { anchor = centre; }
    void setText(const String& newText) { text = newText; }
    void setTitle(const String& newTitle) { title = newTitle; }

    virtual void draw();
    int waitKey();
    void hide();

protected:
    // Draws an empty box for a line of this width, and answers the cells inside it.
    Rectangle drawEmpty(int lineWidth);

    String text;
    BoxStyle style;

private:
    String title;
    Point anchor = savedCursor();
    ScreenSave beneath;
};
