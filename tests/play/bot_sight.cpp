/*
 * Answers the bot's questions about the world from the levels in memory, and finds its way through
 * them. thingsOn is the common ground: an unloaded square simply looks empty. routeToBest spreads
 * out from the player step by step, lets the caller's appeal judge each square it reaches, and
 * walks back from the best one.
 */
#include "play/bot_sight.h"

#include <algorithm>

#include "core/directions.h"
#include "creatures/creature.h"
#include "objects/player_handle.h"
#include "world/map.h"

namespace {

// The squares around the player in which routes are sought.
constexpr Point searchRadius{2 * level_width, 2 * level_height};

bool isWalkable(Point3d location) {
    // This keeps the search inside the levels in memory, as an unloaded square counts as a wall.
    const Level* level = Map::loadedLevelAt(location);
    if (!level || tileKindTable[level->recordAt(location).kind].blocking) return false;
    return std::ranges::none_of(thingsOn(location), [](const Target& thing) { return thing->istype(tg_headstone); });
}

} // namespace

Point3d playerLocation() {
    return thePlayer->getLocation();
}

int distanceBetween(Point3d from, Point3d to) {
    // The longer side decides: 3 across and 5 down are 5 steps. Depth is ignored.
    const Point3d way = (to - from).abs();
    return std::max(way.x, way.y);
}

std::vector<Level*> levelsInMemory() {
    std::vector<Level*> levels;
    for (const Point cell : mapLimits.points()) {
        if (Level* level = Map::loadedLevelAt(Map::cellOrigin({cell, playerLevel.z}))) levels.push_back(level);
    }
    return levels;
}

const List<Target>& thingsOn(Point3d location) {
    // Static, because the function returns a reference, which must outlive the call.
    static const List<Target> nothing;
    const Level* level = Map::loadedLevelAt(location);
    const List<Target>* things = level ? level->objectsAt(location) : nullptr;
    return things ? *things : nothing;
}

std::vector<Target> heldBy(const Target& holder) {
    std::vector<Target> held(holder->contents().begin(), holder->contents().end());
    if (const auto creature = holder.as<Creature>()) {
        held.insert(held.end(), creature->wornThings().begin(), creature->wornThings().end());
        for (const Target& thing : {creature->primaryWeapon(), creature->secondaryWeapon()}) {
            if (thing) held.push_back(thing);
        }
    }
    return held;
}

std::vector<Point3d> routeToBest(const Appeal& appeal) {
    struct Reached {
        Point3d location;
        int steps;
        int from; // an index
    };
    const Point3d start = playerLocation();
    const Rectangle area(start.toPoint() - searchRadius, start.toPoint() + searchRadius);
    std::vector<char> tried(area.width() * area.height());
    const auto isNew = [&](Point3d location) {
        // The bounds come first, as they keep the index inside the table. A square is marked even
        // if it proves a wall, so it is examined once.
        return area.contains(location) &&
               !std::exchange(tried[(location.toPoint() - area.topLeft()).index(area.width())], true);
    };

    std::vector<Reached> reached;
    if (isNew(start)) reached.push_back({start, 0, -1});
    int best = -1;
    int highestAppeal = 0;
    for (int index = 0; index < std::ssize(reached); ++index) {
        // A copy, since push_back below may move the elements while this one is in use.
        const Reached here = reached[index];
        // Squares come up in order of steps, so among equals the nearest wins.
        if (const int liking = appeal(here.location, here.steps); liking > highestAppeal) {
            highestAppeal = liking;
            best = index;
        }
        for (const Direction direction : compassDirections) {
            const Point3d next = here.location + Point3d(deltaOf(direction), 0);
            if (isNew(next) && isWalkable(next)) reached.push_back({next, here.steps + 1, index});
        }
    }

    std::vector<Point3d> route;
    // The player's square has -1 as its origin, which ends the walk. With no best square the loop
    // never starts.
    for (int index = best; index >= 0; index = reached[index].from) route.push_back(reached[index].location);
    return route;
}
