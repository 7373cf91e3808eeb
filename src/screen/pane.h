// A window that shows blocks of word-wrapped text.
#pragma once

#include "core/list.h"
#include "screen/float_box.h"
#include "screen/markup.h"

struct TextArea {
    Rectangle area; // (0, 0) is the first cell inside the pane's border
    String text;
    Colour colour = markupColours;

    void setRect(Rectangle newArea) { area = newArea; }
    void setText(const String& newText) { text = newText; }
};

class Pane : public FloatBox {
public:
    explicit Pane(BoxStyle style, const String& title = "");

    // The area lives as long as the pane, and may be given another text between two drawings.
    TextArea& addTextArea(Rectangle area, const String& text = "", Colour colour = markupColours);

    void draw() override;
    int width() const override;
    int height() const override;

private:
    List<TextArea> areas;
};
