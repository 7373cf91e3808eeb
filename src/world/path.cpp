/*
 * Works out the squares of a straight line, tests whether they can be shot through, and shows the
 * line on the screen. plot fills `line`, which isClear, draw and the cursor then read. draw keeps
 * the images it covers in `saved`, in the order of the line, and erase puts them back.
 */
#include "world/path.h"

#include <algorithm>
#include <cstdlib>

#include "screen/screen.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

constexpr int wholeTile = 256; // positions are in 8.8 fixed point
// Compared with the sum over the cells, so two cells of 13 block as one of 26 does.
constexpr int blockingObstruction = 26;

struct LineColours {
    Colour line;
    Colour end;
};
constexpr LineColours openColours{Colour::grey, Colour::white};
constexpr LineColours hiddenColours{Colour::green, Colour::lightGreen};
constexpr LineColours blockedColours{Colour::red, Colour::yellow};

constexpr LineColours coloursFor(bool hidden, int obstruction) {
    if (obstruction >= blockingObstruction) return blockedColours;
    return hidden ? hiddenColours : openColours;
}

// Rounds the same way in every direction.
int travelled(int distance, int step, int steps) {
    // Halves round away from zero: a distance of 1 in 2 steps gives (128 + 128) / 256 = 1 at step
    // 1, and a distance of -1 gives -1.
    const int squares = (wholeTile * std::abs(distance) / steps * step + wholeTile / 2) / wholeTile;
    return distance < 0 ? -squares : squares;
}

int obstructionOf(Point3d location) {
    return limits.contains(location) ? Map::levelAt(location).obstructionAt(location) : solidObstruction;
}

bool isVisible(Point3d location) {
    const Level* level = Map::loadedLevelAt(location);
    return level && level->isVisibleAt(location);
}

Image imageUnder(Point3d location) {
    const Point cell = Map::screenPosition(location);
    return mapView.contains(cell) ? imageShownAt(cell) : Image{};
}

} // namespace

void Path::setEnds(Point3d newStart, Point3d newEnd) {
    // erase walks `line` to put the images back, so it must come before the clearing.
    erase();
    line.clear();
    start = newStart;
    end = newEnd;
}

bool Path::plot(bool firstFlag, bool secondFlag) {
    ASSERT(!(firstFlag && secondFlag));
    erase();
    line.clear();
    const Point3d distance = end - start;
    // Each step moves one square along the longer axis. When the ends touch or coincide the loop
    // does not run, so nothing is divided by zero and the line is the end alone.
    const int steps = std::max(std::abs(distance.x), std::abs(distance.y));
    for (int step = 1; step < steps; ++step) {
        line.add(start + Point3d(travelled(distance.x, step, steps), travelled(distance.y, step, steps), 0));
    }
    line.add(end);
    return true;
}

bool Path::isClear() const {
    int obstruction = 0;
    for (const Point3d cell : line) {
        obstruction += obstructionOf(cell);
        if (obstruction >= blockingObstruction) return false;
    }
    return true;
}

// Only what the player can see counts as blocking, so that the line gives nothing away.
void Path::draw() {
    erase();
    if (line.isEmpty()) return;
    bool hidden = false;
    int obstruction = 0;
    for (const Point3d cell : line) {
        saved.add(imageUnder(cell));
        const bool visible = isVisible(cell);
        hidden = hidden || !visible;
        // The obstruction summed so far is that of the cells before this one, so the line turns
        // red after the visible obstacle and not on it.
        Map::drawAt(cell, {'+', coloursFor(hidden, obstruction).line});
        if (visible) obstruction += obstructionOf(cell);
    }
    Map::drawAt(end, {'X', coloursFor(hidden, obstruction).end});
}

void Path::erase() {
    if (saved.isEmpty()) return;
    for (const Point3d cell : line) Map::drawAt(cell, saved.removeFirst());
}
