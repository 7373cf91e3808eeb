// The answers to val_sex: a creature's own, or the one that a piece of clothing is made for.
#pragma once

#include <cstdint>

// The numbers are saved.
enum class Sex : std::int32_t { unspecified = 0, male = 1, female = 2 };

inline constexpr int NUM_SEXES = 3;
