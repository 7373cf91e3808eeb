// The bot's own random numbers, so that making up its mind draws none of the game's.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

class Chance {
public:
    explicit Chance(std::uint32_t seed) : words(seed) {}

    int below(int limit) { return static_cast<int>(words() % static_cast<std::uint32_t>(limit)); }
    bool oneIn(int odds) { return below(odds) == 0; }

    auto among(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

    // An index below the count, each as likely as its weight.
    int byWeight(int count, const auto& weightOf) {
        int total = 0;
        for (int index = 0; index < count; ++index) total += weightOf(index);
        int index = 0;
        for (int left = below(total); (left -= weightOf(index)) >= 0;) ++index;
        return index;
    }

private:
    std::mt19937 words;
};
