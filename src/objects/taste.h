// What the player thinks of a meal.
#pragma once

#include "objects/raw_target.h"

// "Blech!  This rat tastes rancid!"
String describeTaste(const Target& food, const Target& eater);
