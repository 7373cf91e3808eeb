// What one screen cell shows: a character and its colour.
#pragma once

#include <cstdint>

class Reader;
class Writer;

// The numbers are saved, and appear in colour markup.
enum class Colour : std::uint8_t {
    black = 0,
    blue = 1,
    green = 2,
    orange = 3,
    red = 4,
    indigo = 5,
    brown = 6,
    grey = 7,
    darkGrey = 8,
    lightBlue = 9,
    lightGreen = 10,
    silver = 11,
    pink = 12,
    violet = 13,
    yellow = 14,
    white = 15,
    // These flicker: each drawing picks one of several colours.
    fire = 17,
    spark = 18,
    water = 19,
    smoke = 20,
    rainbow = 21,
};

struct Image {
    char glyph = 0;
    Colour colour = Colour::black;

    constexpr bool operator==(const Image&) const = default;
    constexpr bool isSet() const { return *this != Image{}; }
    constexpr Image withColour(Colour other) const { return {glyph, other}; }
    constexpr Image withGlyph(char other) const { return {other, colour}; }

    // In files an image is one int32: the character in the low byte, the colour in the next.
    void save(Writer& out) const;
    static Image load(Reader& in);
};
