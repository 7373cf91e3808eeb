#include "generation/landscape.h"

#include <algorithm>

#include "core/directions.h"
#include "core/random.h"

struct Landscape::Patches {
    Terrain terrain;
    int leastInAll; // cells
    int largest;
};

namespace {

constexpr int leastRiverSteps = 50; // of all rivers together
constexpr int safeRiverSteps = 20;  // a river that is longer may dry up
constexpr int riverMargin = 20;     // no river rises nearer than this to the west or east edge
constexpr int turnOdds = 4;         // once in so many steps to the left, and once to the right

// By 45 degrees, and by 90 more where that would point straight back to the edge that the river came from.
Point turnLeft(Point heading, Point back) {
    const auto [x, y] = heading;
    const Point turned{x != y ? x + y : x, x + y != 0 ? y - x : y};
    return turned == back ? Point(-turned.y, turned.x) : turned;
}

Point turnRight(Point heading, Point back) {
    const auto [x, y] = heading;
    const Point turned{x + y != 0 ? x - y : x, x != y ? y + x : y};
    return turned == back ? Point(turned.y, -turned.x) : turned;
}

Point meander(Point heading, Point back) {
    switch (randInt(turnOdds)) {
    case 0: return turnLeft(heading, back);
    case 1: return turnRight(heading, back);
    default: return heading;
    }
}

} // namespace

Landscape::Landscape() {
    for (Point cell : mapLimits.points()) set(cell, Terrain::desert);

    for (int steps = 0; steps < leastRiverSteps;) steps += runRiver();
    closeRiverGaps();

    scatter({.terrain = Terrain::hills, .leastInAll = 50, .largest = 10});
    smooth(Terrain::hills);
    scatter({.terrain = Terrain::grassland, .leastInAll = 200, .largest = 200});
    smooth(Terrain::grassland);
    scatter({.terrain = Terrain::forest, .leastInAll = 200, .largest = 13});
}

// Answers how many steps it took.
int Landscape::runRiver() {
    const int source = riverMargin + randInt(map_width - 2 * riverMargin);
    const bool southward = coinFlip();
    Point cell{source, southward ? mapLimits.top() : mapLimits.bottom()};
    Point heading = deltaOf(southward ? Direction::south : Direction::north);
    const Point back = heading.negate();
    set(cell, Terrain::river);

    for (int steps = 1;; ++steps) {
        heading = meander(heading, back);
        cell += heading;
        if (!mapLimits.contains(cell)) return steps;

        const bool arrived = cell.x == mapLimits.left() || cell.y == mapLimits.top() || is(cell, Terrain::river);
        set(cell, Terrain::river);
        const bool driedUp = randInt(steps) > safeRiverSteps;
        if (arrived || driedUp) return steps;
    }
}

// Water flows from level to level through their sides, so a diagonal step needs a cell to go round by.
void Landscape::closeRiverGaps() {
    const auto isRiver = [this](Point cell, Direction way) { return is(cell + deltaOf(way), Terrain::river); };
    for (Point cell : mapLimits.points()) {
        const bool gapBelow = isRiver(cell, Direction::south) && !isRiver(cell, Direction::southEast);
        const bool gapAbove = isRiver(cell, Direction::north) && !isRiver(cell, Direction::northEast);
        if (isRiver(cell, Direction::east) && (gapBelow || gapAbove)) set(cell, Terrain::river);
    }
}

void Landscape::scatter(const Patches& patches) {
    for (int converted = 0; converted < patches.leastInAll;) converted += growPatch(patches);
}

// A random walk, which converts the desert that it crosses. Answers how many cells.
int Landscape::growPatch(const Patches& patches) {
    constexpr Rectangle steps{-1, -1, 1, 1};
    int converted = 0;
    for (Point cell = randomPoint(mapLimits); converted < patches.largest;) {
        cell += randomPoint(steps);
        if (!mapLimits.contains(cell)) break;
        if (!is(cell, Terrain::desert)) continue;
        set(cell, patches.terrain);
        ++converted;
    }
    return converted;
}

// Desert with the terrain on three sides becomes part of it, and hills on all four raise a mountain.
void Landscape::smooth(Terrain terrain) {
    for (Point cell : mapLimits.points()) {
        const int neighbours = neighboursOf(cell, terrain);
        if (neighbours >= 3 && is(cell, Terrain::desert)) set(cell, terrain);
        if (neighbours == 4 && terrain == Terrain::hills) set(cell, Terrain::mountains);
    }
}

int Landscape::neighboursOf(Point cell, Terrain terrain) const {
    const auto matches = [&](Direction side) { return is(cell + deltaOf(side), terrain); };
    return static_cast<int>(std::ranges::count_if(orthogonalDirections, matches));
}
