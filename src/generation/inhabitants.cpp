/*
 * Makes people and monsters for new levels and spreads arrivals over the free squares. scatter
 * first measures the room there is, so that creatures are not left without a square, and then lets
 * the level choose the squares.
 */
#include "generation/inhabitants.h"

#include "creatures/brain.h"
#include "creatures/human.h"
#include "creatures/monster.h"

namespace {

// Stops counting at enough, since more room than arrivals makes no difference.
int countFreeSquares(const Level& level, const Target& arrival, int enough) {
    int count = 0;
    for (Point square : level.getBorderRect().points()) {
        if (count == enough) break;
        if (level.canPerformAt({square, level.getMapCoord().z}, msg_checkLevel, arrival)) ++count;
    }
    return count;
}

} // namespace

Target newPerson(HumanType type) {
    const Target person = makeHuman(type);
    giveBrain({.subject = person});
    return person;
}

Target newMonster(Habitats habitats, int level, Terrain region) {
    return spawnMonster({.habitats = habitats, .level = level, .region = region});
}

void scatter(Level& level, const List<Target>& arrivals) {
    List<Target> placed = arrivals;
    // Nulls must go first: the front of the list is used below to test the squares.
    placed.eraseIf([](const Target& arrival) { return arrival.isNull(); });
    if (placed.isEmpty()) return;

    int room = countFreeSquares(level, placed.front(), placed.numData());
    for (const Target& arrival : placed) {
        if (room == 0) {
            arrival->act(msg_die); // or its brain would take turns nowhere
            placed.erase(arrival);
        } else if (arrival->canAct(msg_bump)) {
            // Only arrivals that can bump use up a square; other things leave the room as it is.
            --room;
        }
    }
    level.findEmpty(placed);
}
