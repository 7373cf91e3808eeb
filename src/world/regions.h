// RegionTest finds the separate open regions of an area, and digs the shortest way from one to the next.
// Squares are joined by their sides, never by their corners.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/list.h"
#include "core/rectangle.h"

inline constexpr int MAX_REGIONS = 40;

class RegionTest {
public:
    template <typename Predicate>
    RegionTest(Rectangle area, Predicate isOpenSquare) : RegionTest(area) {
        for (Point point : area.points()) cellAt(point).value = isOpenSquare(point) ? open : closed;
    }

    // Numbers the regions from 0. With more than MAX_REGIONS it answers false, and counts none.
    [[nodiscard]] bool label();
    int numRegions() const { return num_regions; }

    // (-1, -1) when there is no such region.
    Point randomCell(int region) const;

    // Digs from the region to the nearest other one, and answers the way, beginning at that other one.
    // Empty, and nothing is dug, when no other region can be reached.
    List<Point> connect(int region);

private:
    // Between `open` and `spared` lie the rings of a dig in progress.
    enum Value : std::uint8_t { closed = 0, open = 1, firstRing = 2, lastRing = 80, spared = 99, border = 100 };

    struct Cell {
        std::uint8_t value = border;
        int label = 0;
    };

    explicit RegionTest(Rectangle area);

    Cell& cellAt(Point point) { return grid[indexOf(point)]; }
    const Cell& cellAt(Point point) const { return grid[indexOf(point)]; }
    int indexOf(Point point) const { return (point - frame.topLeft()).index(frame.width()); }
    bool isOpen(Point point) const { return cellAt(point).value == open; }
    bool isInRegion(Point point, int region) const { return isOpen(point) && cellAt(point).label == region; }

    bool labelCell(Point point);
    void merge(int kept, int absorbed);
    void compact();
    void countSizes();

    bool touchesOnlyOneCorner(Point point) const;
    void markFirstRing(int region);
    std::vector<Point> growRing(int ring, int region);
    List<Point> walkBack(Point end, int ring, int region);
    void clearMarks();

    Rectangle area;
    Rectangle frame; // the area and a border around it, which is never dug
    std::vector<Cell> grid;
    std::array<int, MAX_REGIONS> region_map{}; // for each label, the one that stands for its region
    std::array<int, MAX_REGIONS> region_size{};
    int num_regions = 0;
};
