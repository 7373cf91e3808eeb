/*
 * Picks a species for a request, makes the monster and gives it a brain, and builds its name for
 * lists.
 */
#include "creatures/monster.h"

#include "creatures/brain.h"
#include "objects/player_handle.h"

String Monster::listName() const {
    const int playersLevel = thePlayer ? thePlayer->getVal(val_level) : 1;
    // A corpse loses its level in the text, but still shows a reward.
    const String rank = isAlive() ? ordinal(level) + " level " : "dead ";
    return "#" + rank + noun() + "~ (" + killReward(getVal(val_worth), level, playersLevel) + "xp)";
}

Target spawnMonster(const BeastRequest& request) {
    const Species kind = chooseSpecies(request, Species::cat, Species::wraith);
    if (kind == crInvalid) return {};

    Target monster = make<Monster>(kind, request.sex);
    giveBrain({.subject = monster});
    return monster;
}
