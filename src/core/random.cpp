/*
 * Produces random numbers from one generator state that the whole program shares. randomWord takes
 * the next 32-bit word, randInt reduces it to a range, and the coin, bit and point draws build on
 * randInt. The same seed and the same sequence of calls give the same results, so an added,
 * dropped or reordered draw shifts what follows.
 */
#include "core/random.h"

#include <bit>
#include <ctime>

namespace {

// MT19937 with the seeding of its 1998 publication.
class MersenneTwister {
public:
    void seed(std::uint32_t value) {
        for (std::uint32_t& word : words) {
            word = value;
            value *= seedMultiplier;
        }
        position = wordCount;
    }

    std::uint32_t next() {
        // A draw before any seeding falls back on the default seed. Seeding sets position to
        // wordCount, so the next line then fills the state.
        if (position == neverSeeded) seed(defaultSeed);
        if (position == wordCount) regenerate();
        return tempered(words[position++]);
    }

private:
    static constexpr int wordCount = 624;
    static constexpr int middleWord = 397;
    static constexpr int neverSeeded = wordCount + 1;
    static constexpr std::uint32_t defaultSeed = 4357;
    static constexpr std::uint32_t seedMultiplier = 69069;
    static constexpr std::uint32_t twistMatrix = 0x9908B0DF;
    static constexpr std::uint32_t topBit = 0x80000000;

    void regenerate() {
        for (int i = 0; i < wordCount; ++i) {
            // The state is renewed in place and in rising order: from i = 227 on, i + middleWord
            // wraps round to words already renewed in this pass.
            const std::uint32_t joined = (words[i] & topBit) | (words[(i + 1) % wordCount] & ~topBit);
            words[i] = words[(i + middleWord) % wordCount] ^ (joined >> 1) ^ (joined & 1 ? twistMatrix : 0);
        }
        position = 0;
    }

    static std::uint32_t tempered(std::uint32_t word) {
        word ^= word >> 11;
        word ^= (word << 7) & 0x9D2C5680;
        word ^= (word << 15) & 0xEFC60000;
        return word ^ (word >> 18);
    }

    std::uint32_t words[wordCount] = {};
    int position = neverSeeded;
};

constinit MersenneTwister generator;

} // namespace

void seedRandomFromTime() {
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
}

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

std::uint32_t randomWord() {
    return generator.next();
}

int randInt(int limit) {
    return limit > 0 ? static_cast<int>(randomWord() % static_cast<std::uint32_t>(limit)) : 0;
}

int coinFlip() {
    return randInt(2);
}

int randomBit(std::uint32_t mask) {
    if (mask == 0) return 0;
    // Each step clears the lowest set bit. From 0b10110 with skipped = 1 this leaves 0b10100,
    // whose lowest bit 0b00100 is the result.
    for (int skipped = randInt(std::popcount(mask)); skipped > 0; --skipped) mask &= mask - 1;
    return static_cast<int>(1U << std::countr_zero(mask));
}

Point randomPoint(Rectangle area) {
    return area.p1 + Point{randInt(area.width()), randInt(area.height())};
}

Point randomBorderPoint(Rectangle area) {
    Point point = randomPoint(area);
    // The coin picks which coordinate is moved to an edge; the other keeps its random value.
    const bool topOrBottom = coinFlip();
    const Point corner = coinFlip() ? area.p1 : area.p2;
    return topOrBottom ? point.sety(corner.y) : point.setx(corner.x);
}
