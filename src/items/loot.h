// Random finds and rewards.
#pragma once

#include "items/kinds.h"
#include "objects/target.h"

// A melee weapon one time in three, else a machine part.
Target randomReward();
Target questReward();

// A thing of one of ten sorts. The sources go into the request for a melee weapon.
Target randomLoot(Sources sources);
