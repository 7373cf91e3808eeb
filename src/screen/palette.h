// What the sixteen colours look like, and what stands in for them on terminals, whose own palette is left alone.
#pragma once

#include <iterator>

#include "rules/image.h"

// In the order of a terminal's first eight colours.
enum class Hue { black, red, green, yellow, blue, magenta, cyan, white };

struct Shade {
    int red, green, blue;
    int nearestOf256;
    Hue hue;
    bool bright;
};

// clang-format off
inline constexpr Shade SCREEN_PALETTE[] = {
    // red green blue of 256  hue           bright
    {  0,    0,    0,   16,   Hue::black,   false}, // black
    { 85,   85,  160,   61,   Hue::blue,    false}, // blue
    { 68,  160,   68,   71,   Hue::green,   false}, // green
    {238,  136,    0,  208,   Hue::yellow,  false}, // orange
    {160,   68,   68,  131,   Hue::red,     false}, // red
    {160,    0,  223,  128,   Hue::magenta, false}, // indigo
    {170,  136,    0,  136,   Hue::yellow,  false}, // brown
    {160,  160,  160,  247,   Hue::white,   false}, // grey
    {128,  128,  128,  244,   Hue::black,   true},  // dark grey
    {104,  160,  223,   74,   Hue::blue,    true},  // light blue
    {104,  223,  160,   79,   Hue::green,   true},  // light green
    {192,  192,  192,  250,   Hue::white,   false}, // silver
    {223,  104,  104,  167,   Hue::red,     true},  // pink
    {207,   64,  200,  170,   Hue::magenta, true},  // violet
    {207,  200,    0,  184,   Hue::yellow,  true},  // yellow
    {229,  229,  229,  254,   Hue::white,   true},  // white
};
// clang-format on

inline constexpr int paletteSize = static_cast<int>(std::size(SCREEN_PALETTE));

// The one number between the palette and the flickering colours has no shade of its own, and looks grey.
constexpr int paletteIndex(Colour colour) {
    return static_cast<int>(colour <= Colour::white ? colour : Colour::grey);
}
