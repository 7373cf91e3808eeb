// Choosing a square of the map view with the cursor.
#pragma once

#include <functional>

#include "objects/target.h"
#include "screen/keys.h"

struct Targeting {
    Command finish = Command::self; // chooses, as Enter and space do
    bool drawPath = false;
    bool autoAim = false;        // the cursor starts on an enemy in sight
    std::function<void()> onTab; // a throw lets the player change the missile
};

// The first thing on the chosen square that stops movers, else the square itself. Null when it is cancelled.
Target selectTarget(Point start, const Targeting& how);
