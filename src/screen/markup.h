// Text with colour markup: "<" and a code opens a span, ">" closes it, and "\" takes the next character as it is.
// A code is one of the characters in markup.cpp, or two digits.
#pragma once

#include "core/string.h"
#include "rules/image.h"

// As the colour of a text: the markup decides. Any other colour overrides the markup.
inline constexpr Colour markupColours = Colour::black;

// Writes whole words from the cursor towards the right edge of the text clip. Answers what did not fit, with its
// open spans reopened, or an empty text. Only a word that is longer than a whole row is broken.
String writeMarkup(const String& text, Colour colour = markupColours);

// For text that the player typed: it then shows character for character.
String escapeMarkup(const String& text);

// What opens a span in this colour: "<04" for red.
String colourCode(Colour colour);

// The text with its first letter or digit in upper case; colour codes do not count as such. A text that begins with
// an escaped character, such as a menu letter, stays as it is.
String capitaliseMarkup(const String& text);
