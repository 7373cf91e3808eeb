/*
 * Checks how labelling joins open squares into regions and how connect digs between them. Maps are
 * rows of text in which '.' is open, and regionsOf labels them before a test counts, samples or
 * connects regions. The last test draws each dug way back into its rows and labels them afresh, so
 * the running count is checked against the squares themselves.
 */
#include "world/regions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "support/printers.h"

namespace {

using Rows = std::vector<std::string>;

// The far corner is inclusive, so two rows of three squares give {0, 0, 2, 1}. There must be at
// least one row, as front() is read.
Rectangle areaOf(const Rows& rows) {
    return {0, 0, static_cast<int>(rows.front().size()) - 1, static_cast<int>(rows.size()) - 1};
}

RegionTest regionsOf(const Rows& rows) {
    RegionTest regions(areaOf(rows), [&](Point point) { return rows[point.y][point.x] == '.'; });
    EXPECT_TRUE(regions.label());
    return regions;
}

TEST(RegionTest, JoinsSquaresByTheirSidesOnly) {
    EXPECT_EQ(regionsOf({"###"}).numRegions(), 0);
    EXPECT_EQ(regionsOf({".#", "#."}).numRegions(), 2);
    EXPECT_EQ(regionsOf({".#.#.", ".#.#.", "....."}).numRegions(), 1);

    const RegionTest regions = regionsOf({"..#", "##."});
    // Regions count from 0, so 1 is the lone square at (2, 1), the one possible answer, and 2 does
    // not exist.
    EXPECT_EQ(regions.randomCell(1), Point(2, 1));
    EXPECT_EQ(regions.randomCell(2), Point(-1, -1));
}

TEST(RegionTest, HoldsFortyRegionsAndSaysWhenThereAreMore) {
    std::string teeth;
    for (int i = 0; i < 30; ++i) teeth += ".#";
    const std::string back(teeth.size(), '.');
    const std::string rock(teeth.size(), '#');
    // Each row of teeth has 30 lone squares. The back joins the first 30 into one region and the
    // rock cuts off the other 30, so 1 + 30 remain: the limit of 40 applies after joining.
    EXPECT_EQ(regionsOf({teeth, back, rock, teeth}).numRegions(), 31); // after 60 labels

    for (int count : {40, 41}) {
        // Built directly because regionsOf expects label() to succeed, and with 41 open squares it
        // must fail.
        RegionTest lone({0, 0, 2 * count - 1, 0}, [](Point point) { return point.x % 2 == 0; });
        EXPECT_EQ(lone.label(), count == 40);
    }
}

TEST(RegionTest, DigsFromTheNearestRegionBack) {
    RegionTest regions = regionsOf({".###..##."});
    // Region 1 is x 4 to 5. Region 2 at x 8 is two squares of rock away and region 0 three, so the
    // way starts at x 8.
    const List<Point> way = regions.connect(1);
    EXPECT_THAT(std::vector(way.begin(), way.end()),
                testing::ElementsAre(Point(8, 0), Point(7, 0), Point(6, 0), testing::AnyOf(Point(5, 0), Point(7, 0))));
    EXPECT_EQ(regions.numRegions(), 2);
}

TEST(RegionTest, SaysWhenNothingCanBeReached) {
    EXPECT_TRUE(regionsOf({"..#"}).connect(0).isEmpty());
    EXPECT_TRUE(regionsOf({"." + std::string(90, '#') + "."}).connect(0).isEmpty());

    // Every way out of the corner leads over a square that touches just one open corner.
    RegionTest hemmedIn = regionsOf({".###", "###.", "####", "#.##"});
    // From (0, 0) the second step must be (2, 0), (1, 1) or (0, 2), whose single open corners are
    // (3, 1), (0, 0) and (1, 3).
    EXPECT_TRUE(hemmedIn.connect(0).isEmpty());
    EXPECT_EQ(hemmedIn.numRegions(), 3);
}

TEST(RegionTest, DiggingStaysInsideAndLeavesOneRegion) {
    seedRandom(4);
    for (int round = 0; round < 100; ++round) {
        Rows rows(14, std::string(20, '#'));
        const Rectangle area = areaOf(rows);
        for (int i = 0; i < 6; ++i) {
            const Point point = randomBorderPoint(area);
            rows[point.y][point.x] = '.';
        }
        for (RegionTest regions = regionsOf(rows); regions.numRegions() > 1;) {
            const List<Point> way = regions.connect(randInt(regions.numRegions()));
            // An empty way would leave the count as it was and the loop would never end.
            ASSERT_FALSE(way.isEmpty());
            for (Point point : way) {
                ASSERT_TRUE(area.contains(point));
                rows[point.y][point.x] = '.';
            }
        }
        EXPECT_EQ(regionsOf(rows).numRegions(), 1);
    }
}

} // namespace
