/*
 * Labels the open squares of a grid by region in one scan, and joins regions by a search that
 * spreads outward in rings. During the scan a region may carry several labels, which region_map
 * ties together until compact renumbers them from 0. connect marks rings around one region until
 * they touch another, digs back along them and then clears the marks. label must have succeeded
 * before randomCell or connect can find a region.
 */
#include "world/regions.h"

#include <numeric>

#include "core/directions.h"
#include "core/random.h"

namespace {

Point randomOf(const std::vector<Point>& points) {
    return points[randInt(static_cast<int>(points.size()))];
}

} // namespace

// The outer squares of the frame keep the value `border`, so the neighbours of a square in the
// area can be looked up without a bounds check.
RegionTest::RegionTest(Rectangle area) : area(area), frame(area.inset(-1)), grid(frame.width() * frame.height()) {}

bool RegionTest::label() {
    for (Cell& cell : grid) cell.label = 0;
    std::iota(region_map.begin(), region_map.end(), 0);
    num_regions = 0;

    for (Point point : area.points()) {
        if (isOpen(point) && !labelCell(point)) {
            num_regions = 0;
            return false;
        }
    }
    compact();
    countSizes();
    return true;
}

bool RegionTest::labelCell(Point point) {
    // The scan has to reach the squares above and to the left first, for their labels are taken
    // over here.
    const Cell& above = cellAt(point + deltaOf(Direction::north));
    const Cell& left = cellAt(point + deltaOf(Direction::west));
    if (above.value == open) {
        if (left.value == open) merge(above.label, left.label);
        cellAt(point).label = above.label;
    } else if (left.value == open) {
        cellAt(point).label = left.label;
    } else {
        // Labels that were merged away still use up numbers, so they are squeezed out before
        // giving up. What counts is the pieces still apart at this point of the scan, even if a
        // later row would join them.
        if (num_regions == MAX_REGIONS) compact();
        if (num_regions == MAX_REGIONS) return false;
        cellAt(point).label = num_regions++;
    }
    return true;
}

void RegionTest::merge(int kept, int absorbed) {
    const int from = region_map[absorbed];
    const int to = region_map[kept];
    // Every label of the absorbed region is redirected, so that each entry leads straight to its
    // representative and compact needs a single lookup: {0, 1, 1} becomes {0, 0, 0} after merge(0,
    // 2).
    for (int& representative : region_map) {
        if (representative == from) representative = to;
    }
}

void RegionTest::compact() {
    std::array<int, MAX_REGIONS> numbers{};
    int count = 0;
    // With region_map {0, 0, 2} the representatives 0 and 2 become 0 and 1, so cells labelled 1 go
    // to 0 and cells labelled 2 go to 1.
    for (int i = 0; i < num_regions; ++i) {
        ASSERT(region_map[region_map[i]] == region_map[i]);
        if (region_map[i] == i) numbers[i] = count++;
    }
    for (Cell& cell : grid) cell.label = numbers[region_map[cell.label]];
    std::iota(region_map.begin(), region_map.end(), 0);
    num_regions = count;
}

void RegionTest::countSizes() {
    region_size.fill(0);
    for (const Cell& cell : grid) {
        if (cell.value == open) ++region_size[cell.label];
    }
}

Point RegionTest::randomCell(int region) const {
    if (region < 0 || region >= num_regions) return {-1, -1};
    int toSkip = randInt(region_size[region]);
    for (Point point : area.points()) {
        if (isInRegion(point, region) && toSkip-- == 0) return point;
    }
    UNREACHABLE();
}

List<Point> RegionTest::connect(int region) {
    List<Point> way;
    if (region < 0 || region >= num_regions) return way;

    markFirstRing(region);
    for (int ring = firstRing; ring <= lastRing && way.isEmpty(); ++ring) {
        const std::vector<Point> ends = growRing(ring, region);
        if (ends.empty()) continue;
        const Point end = randomOf(ends);
        merge(region, cellAt(end).label);
        way = walkBack(end, ring, region);
    }
    clearMarks();
    // This can renumber the regions: of three, if 2 absorbs 0, it becomes 1. Numbers kept from
    // before the call may no longer hold.
    compact();
    countSizes();
    return way;
}

// Dug out, such a square would meet a region corner to corner.
bool RegionTest::touchesOnlyOneCorner(Point point) const {
    DirSet openSides;
    for (Direction direction : compassDirections) openSides.setDir(direction, isOpen(point + deltaOf(direction)));
    return openSides.countOrthogonal() == 0 && openSides.countDiagonal() == 1;
}

void RegionTest::markFirstRing(int region) {
    for (Point point : area.points()) {
        // A square beside the region has an open side and so is not spared, which lets both marks
        // be made in one pass.
        if (cellAt(point).value == closed && touchesOnlyOneCorner(point)) cellAt(point).value = spared;
        if (!isInRegion(point, region)) continue;
        for (Direction direction : orthogonalDirections) {
            Cell& neighbour = cellAt(point + deltaOf(direction));
            if (neighbour.value == closed) neighbour.value = firstRing;
        }
    }
}

// Marks the next ring, and answers the squares of other regions that this one touches.
std::vector<Point> RegionTest::growRing(int ring, int region) {
    std::vector<Point> ends;
    for (Point point : area.points()) {
        if (cellAt(point).value != ring) continue;
        for (Direction direction : orthogonalDirections) {
            const Point next = point + deltaOf(direction);
            Cell& neighbour = cellAt(next);
            if (neighbour.value == closed) neighbour.value = static_cast<std::uint8_t>(ring + 1);
            if (neighbour.value == open && neighbour.label != region) ends.push_back(next);
        }
    }
    return ends;
}

// Every square of a ring was marked from one of the ring before, so the walk always finds its next step.
List<Point> RegionTest::walkBack(Point end, int ring, int region) {
    List<Point> way{end};
    for (int wanted = ring; wanted >= open; --wanted) {
        std::vector<Point> steps;
        for (Direction direction : orthogonalDirections) {
            const Point next = way.back() + deltaOf(direction);
            if (cellAt(next).value == wanted) steps.push_back(next);
        }
        const Point step = randomOf(steps);
        // The last step lands on a square that is open already, and that one keeps its label.
        if (!isOpen(step)) cellAt(step) = {open, region};
        way.add(step);
    }
    return way;
}

void RegionTest::clearMarks() {
    for (Point point : area.points()) {
        if (!isOpen(point)) cellAt(point).value = closed;
    }
}
