// How well known someone is, and whether for good or for ill.
#pragma once

#include <cstdint>

#include "core/string.h"

struct Reputation {
    std::int32_t fame = 0;
    std::int32_t honour = 0;
};

String reputationTitle(Reputation reputation);

inline constexpr int attitudeWary = 1;
inline constexpr int attitudeFriendly = 3;

// People are friendly to those on their own side of the law. Fame plays no part.
constexpr int reputationAttitude(Reputation a, Reputation b) {
    return (a.honour < 0) == (b.honour < 0) ? attitudeFriendly : attitudeWary;
}
