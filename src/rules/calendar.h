// Game time, and what it says about the date and the time of day. There are no years and no leap days.
#pragma once

#include <cstdint>

#include "core/string.h"

// Seconds since midnight before the first of January.
using GameTime = std::uint32_t;

class Reader;

GameTime loadGameTime(Reader& in);

enum class DayPhase { night, dawn, day, dusk };

struct Month {
    const char* name;
    int days;
};

inline constexpr Month monthTable[] = {
    {"January", 31}, {"February", 28}, {"March", 31},     {"April", 30},   {"May", 31},      {"June", 30},
    {"July", 31},    {"August", 31},   {"September", 30}, {"October", 31}, {"November", 30}, {"December", 31},
};

DayPhase dayPhase(GameTime time);
const char* phaseWord(DayPhase phase);

String clockString(GameTime time); // "6:05pm"
String dateString(GameTime time);  // "January 1"
