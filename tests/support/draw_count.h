// Counting the words that a piece of the game draws from the random generator, by replaying its seed.
#pragma once

#include <cstdint>

#include "core/random.h"

// How many words the call draws when the generator starts from the seed given; -1 for more than it counts.
template <typename Call>
int drawsMadeBy(Call&& call, std::uint32_t seed = 1) {
    constexpr int mostDraws = 10000;
    seedRandom(seed);
    call();
    const std::uint32_t following = randomWord();
    seedRandom(seed);
    for (int draws = 0; draws < mostDraws; ++draws) {
        if (randomWord() == following) return draws;
    }
    return -1;
}
