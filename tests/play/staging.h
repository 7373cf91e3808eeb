// Beings and things that several of the played tests set before the player.
#pragma once

#include "creatures/brain.h"
#include "creatures/monster.h"

// It has a mind of its own, but no turn for a very long time unless it is hurt.
inline Target dozing(Target creature) {
    giveBrain({.subject = creature, .delay = 100'000});
    return creature;
}

inline Target dozingMonster(Species species = Species::wolf) {
    return dozing(make<Monster>(species));
}
