// The names and sayings that the world is furnished with, each drawn from a fixed list.
#pragma once

#include "core/string.h"

inline constexpr int navajoNameFlag = 0x80;

// Of the flags only navajoNameFlag counts.
String randomFirstName(bool male, int flags);
String randomTownName();
String randomEpitaph();
String randomFortune();
String randomGraffito();
