// Random finds and rewards.
#pragma once

#include <cstdint>

#include "objects/target.h"

// A melee weapon one time in three, else a machine part.
Target randomReward();
Target questReward();

// A thing of one of ten sorts. The habitats are those of the place that it will lie in.
Target randomLoot(std::uint32_t habitats);
