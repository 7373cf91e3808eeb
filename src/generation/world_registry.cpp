/*
 * Saves and loads the mines' feature and the state of the sewers as a plain run of values without
 * names. Save and load must therefore go through the same fields in the same order, and a new
 * field needs its line in both. Each list of points is a count followed by that many points, read
 * back by a loader suited to what the list holds.
 */
#include "generation/world_registry.h"

#include "core/reader.h"
#include "core/writer.h"

namespace {

constexpr int pointBytes = 12;
constexpr int greatestBudget = 100'000; // far beyond what the deepest layer can inherit

void savePoints(Writer& out, const List<Point3d>& points) {
    out.int32(points.numData());
    for (Point3d point : points) out.point3d(point);
}

void loadPoints(Reader& in, List<Point3d>& points, Point3d (*loadPoint)(Reader&)) {
    for (int left = in.count(pointBytes); left > 0; --left) points.add(loadPoint(in));
}

Point3d loadEdgeLocation(Reader& in) {
    const Point3d location = loadLocation(in);
    constexpr Rectangle level{0, 0, level_width - 1, level_height - 1};
    // The remainder gives the square within its level: an x of 2 * level_width + 5 becomes 5.
    const Point square{location.x % level_width, location.y % level_height};
    // Walkways and channels pass between levels at their borders, so a point further in cannot be
    // an opening.
    in.require(level.onVerticalEdge(square) || level.onHorizontalEdge(square), "opening between sewer levels");
    return location;
}

} // namespace

void WorldRegistry::reset() {
    mines.feature = {};
    mines.points.clear();
    sewers = {};
}

void WorldRegistry::save(Writer& out) {
    mines.feature.save(out);
    sewers.feature.save(out);
    savePoints(out, sewers.pendingCells);
    savePoints(out, sewers.finishedCells);
    savePoints(out, sewers.stairPoints);
    savePoints(out, sewers.walkwayPoints);
    savePoints(out, sewers.channelPoints);
    out.int32(sewers.laidOutDepth);
    out.int32(sewers.carriedBudget);
    out.point3d(sewers.entrance);
    out.flag(sewers.ended);
    reset();
}

void WorldRegistry::load(Reader& in) {
    mines.feature = Target::load(in);
    sewers.feature = Target::load(in);
    loadPoints(in, sewers.pendingCells, loadMapCell);
    loadPoints(in, sewers.finishedCells, loadMapCell);
    loadPoints(in, sewers.stairPoints, loadLocation);
    loadPoints(in, sewers.walkwayPoints, loadEdgeLocation);
    loadPoints(in, sewers.channelPoints, loadEdgeLocation);
    sewers.laidOutDepth = in.int32In(lowest_depth, 0);
    sewers.carriedBudget = in.int32In(0, greatestBudget);
    // Before the sewers are founded the entrance is OFF_MAP, which has to be accepted here.
    sewers.entrance = loadMapCellOrOffMap(in);
    sewers.ended = in.flag();
}
