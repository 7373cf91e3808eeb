// The looks that a window can have, and the drawing of its frame.
#pragma once

#include <cstdint>

#include "core/rectangle.h"
#include "core/string.h"
#include "rules/image.h"

// The rows of windowStyles. The numbers are saved.
enum class BoxStyle : std::int32_t { main = 0, error = 1, inventory = 2, popUp = 3, message = 4 };
inline constexpr int boxStyleCount = 5;

struct WindowStyle {
    const char* name;
    Image topLeft, topRight, bottomLeft, bottomRight;
    Image topEdge, bottomEdge, rightEdge, leftEdge;
    Image titleLeft, titleRight;
    Image markerLeft, markerRight; // around a menu's selected row
    Colour title, text, prompt;
};

const WindowStyle& windowStyle(BoxStyle style);

// The border alone, and the border with a title. What is white in the style is grey in a box that is not active.
void drawFrame(Rectangle rect, BoxStyle style, bool active);
void drawBox(Rectangle rect, const String& title, BoxStyle style, bool active);

void clearInterior(Rectangle frame);

// The frame for a content of this size, with a blank column on either side: centred on the anchor, then pushed
// inside the bounds and cut to them.
Rectangle frameAround(Point anchor, int width, int height, Rectangle bounds);
