// The one random generator of the game, a Mersenne Twister, and the draws made from it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/rectangle.h"

void seedRandomFromTime();
void seedRandom(std::uint32_t seed);

std::uint32_t randomWord();

// 0 .. limit - 1. Without a positive limit it is 0, and nothing is drawn.
int randInt(int limit);

// 0 or 1.
int coinFlip();

// One of the mask's set bits, as a mask. For an empty mask it is 0, and nothing is drawn.
int randomBit(std::uint32_t mask);

Point randomPoint(Rectangle area);
Point randomBorderPoint(Rectangle area);

template <typename T, std::size_t size>
const T& randomElement(const T (&choices)[size]) {
    return choices[randInt(static_cast<int>(size))];
}
