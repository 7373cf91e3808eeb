// The rays run to the border of a box far larger than the window, but a square that takes `sightRange` steps or more
// is out of sight whatever they find. So they are followed only as far as a square can change its look: through the
// range of sight, and on over whatever the last field of view has left in sight.
#include "world/field_of_view.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "objects/player_handle.h"
#include "world/level.h"
#include "world/map.h"
#include "world/map_view.h"

namespace Map {
namespace {

constexpr int gridWidth = window_columns * level_width;
constexpr int gridHeight = window_rows * level_height;
constexpr Rectangle grid{0, 0, gridWidth - 1, gridHeight - 1};
constexpr Rectangle nothing{0, 0, -1, -1};

constexpr Point rayBox{80, 40};
constexpr int wholeTile = 256; // positions are in 8.8 fixed point
constexpr int firstStraddling = 64;
constexpr int lastStraddling = 191;
constexpr int mostOpacityPassed = 24;

// Points count from the window's corner.
struct Transparency {
    Point3d origin;
    int opacity[gridWidth * gridHeight];
    std::uint8_t seenStep[gridWidth * gridHeight]; // 0 where no ray got to
};

std::unique_ptr<Transparency> cache;

// Holds every square that is not yet shown just as it is remembered.
Rectangle watched = nothing;
int watchedDepth = 0;

constexpr bool isEmpty(Rectangle area) {
    return area.left() > area.right() || area.top() > area.bottom();
}

constexpr Rectangle enclosing(Rectangle a, Rectangle b) {
    if (isEmpty(a) || isEmpty(b)) return isEmpty(a) ? b : a;
    return {std::min(a.left(), b.left()), std::min(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

// One of the grid's two directions, as a ray travels it.
struct Axis {
    int start;
    int size;
    int stride;
};

// The ray moves a whole square along at each step, and `slope` 256ths of one across.
void castRay(Axis along, int direction, Axis across, int slope, int steps) {
    const int* opacity = cache->opacity;
    std::uint8_t* seenStep = cache->seenStep;

    int line = along.start * along.stride;
    int position = across.start * wholeTile;
    int straight = 0;
    int farSide = 0;
    int nearSide = 0;
    for (int step = 1; step <= steps; ++step) {
        line += direction * along.stride;
        position += slope;
        const int fraction = position % wholeTile;
        const int crossed = position / wholeTile + (fraction >= firstStraddling);
        if (crossed < 0 || crossed >= across.size) return;

        const int entered = line + crossed * across.stride;
        const auto mark = static_cast<std::uint8_t>(step);
        if (fraction < firstStraddling || fraction > lastStraddling) {
            seenStep[entered] = mark;
            straight += opacity[entered];
            if (straight > mostOpacityPassed) return;
            continue;
        }

        const int beside = entered - across.stride;
        farSide += opacity[entered];
        nearSide += opacity[beside];
        if (farSide > mostOpacityPassed && nearSide > mostOpacityPassed) {
            seenStep[slope < 0 ? entered : beside] = mark;
            return;
        }
        seenStep[entered] = mark;
        seenStep[beside] = mark;
    }
}

void castRayTowards(Point eye, Point offset, Rectangle wanted) {
    const Axis x{eye.x, gridWidth, 1};
    const Axis y{eye.y, gridHeight, gridWidth};
    const int width = std::abs(offset.x);
    const int height = std::abs(offset.y);
    if (height < width) {
        const int steps = offset.x < 0 ? eye.x - wanted.left() : wanted.right() - eye.x;
        castRay(x, offset.x < 0 ? -1 : 1, y, wholeTile * offset.y / width, std::min(width, steps));
    } else {
        const int steps = offset.y < 0 ? eye.y - wanted.top() : wanted.bottom() - eye.y;
        castRay(y, offset.y < 0 ? -1 : 1, x, wholeTile * offset.x / height, std::min(height, steps));
    }
}

// Every ray that gets to a square does so at the same step, so their order makes no difference.
void castRays(Point eye, Rectangle wanted) {
    std::ranges::fill(cache->seenStep, 0);
    cache->seenStep[eye.index(gridWidth)] = 1;
    wanted &= grid;
    for (int x = -rayBox.x; x <= rayBox.x; ++x) {
        castRayTowards(eye, {x, -rayBox.y}, wanted);
        castRayTowards(eye, {x, rayBox.y}, wanted);
    }
    for (int y = 1 - rayBox.y; y < rayBox.y; ++y) {
        castRayTowards(eye, {-rayBox.x, y}, wanted);
        castRayTowards(eye, {rayBox.x, y}, wanted);
    }
}

std::optional<int> cacheIndexOf(Point3d location) {
    if (!cache || location.z != cache->origin.z) return std::nullopt;
    const Point local = (location - cache->origin).toPoint();
    return grid.contains(local) ? std::optional(local.index(gridWidth)) : std::nullopt;
}

int seenStepAt(Point3d location) {
    const std::optional<int> index = cacheIndexOf(location);
    return index ? cache->seenStep[*index] : 0;
}

void publishSquare(Level& level, Point3d location, int step, Point3d viewer) {
    if (step > 0 && step < sightRange) {
        const Point3d away = location - viewer;
        level.markSeen(location, step, away.x * away.x + away.y * away.y);
    } else if (level.isShownAsRemembered(location)) {
        return;
    } else if (step > 0) {
        level.markSeen(location, 0, 0);
    } else {
        level.markUnseen(location);
    }
    if (!level.isShownAsRemembered(location)) watched = enclosing(watched, {location.toPoint(), location.toPoint()});
}

// Row by row across the levels, because drawing a flickering colour draws a random number.
void publish(Rectangle area, int depth, Point3d viewer) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        Level* level = nullptr;
        for (int x = area.left(); x <= area.right(); ++x) {
            const Point3d location{x, y, depth};
            if (x == area.left() || x % level_width == 0) level = loadedLevelAt(location);
            if (level) publishSquare(*level, location, seenStepAt(location), viewer);
        }
    }
}

void loadWindow() {
    for (const Point cell : (windowCells() &= mapLimits).points()) getLevelHandle({cell, currentCell().z}).getLevel();
}

} // namespace

void computeFieldOfView(const Target& viewer) {
    if (currentCell() == OFF_MAP) return;
    // While a level falls asleep the view brings no level into memory: the rays go over the cache, and only the levels
    // that are still there are marked. A view to be drawn whole waits for the next one.
    if (Level::isAnyFallingAsleep()) {
        if (!cache) return;
    } else {
        if (cache) {
            loadWindow();
        } else {
            buildTransparency();
        }
        redrawIfBlank();
    }

    const Point3d location = viewer->getLocation();
    const Point eye = (location - cache->origin).toPoint();
    if (location.z != cache->origin.z || !grid.contains(eye)) return;

    if (watchedDepth != location.z) {
        publish(watched, std::exchange(watchedDepth, location.z), location);
        watched = nothing;
    }
    const Point corner = cache->origin.toPoint();
    const Rectangle inRange = (Rectangle(eye, eye).inset(1 - std::max(sightRange, 1)) &= grid) += corner;
    const Rectangle changing = enclosing(inRange, std::exchange(watched, nothing));
    castRays(eye, Rectangle(changing) -= corner);
    publish(changing, location.z, location);
    watched &= Rectangle(grid) += corner; // what lies beyond is unseen now, and is drawn afresh when it returns
}

void buildTransparency() {
    if (currentCell() == OFF_MAP) return;
    loadWindow();
    if (!cache) cache = std::make_unique<Transparency>();
    cache->origin = {windowOrigin().toPoint(), currentCell().z};

    std::fill(std::begin(cache->opacity), std::end(cache->opacity), solidObstruction);
    for (const Point cell : (windowCells() &= mapLimits).points()) {
        const Level& level = *getLevelHandle({cell, cache->origin.z}).getLevel();
        for (const Point square : level.getBorderRect().points()) {
            const Point3d location(square, cache->origin.z);
            cache->opacity[(location - cache->origin).index(gridWidth)] = level.obstructionAt(location);
        }
    }
}

void freeTransparency() {
    cache.reset();
    watched = nothing;
}

bool hasTransparency() {
    return cache != nullptr;
}

// Without a cache there is nothing to keep up: the next one reads the square for itself.
bool updateCell(Point3d location) {
    const std::optional<int> index = cacheIndexOf(location);
    if (!index) return false;
    const int opacity = levelAt(location).obstructionAt(location);
    return std::exchange(cache->opacity[*index], opacity) != opacity;
}

void setOpacity(Point local, int opacity) {
    if (!cache) buildTransparency();
    ASSERT(cache && grid.contains(local));
    cache->opacity[local.index(gridWidth)] = opacity;
}

} // namespace Map

void refreshSightAt(Point3d location) {
    const Level* level = Map::loadedLevelAt(location);
    if (!level || !Map::updateCell(location)) return;
    if (thePlayer && level->recordAt(location).seenStep != 0) thePlayer->act(msg_updateView);
}
