/*
 * Pins down the arithmetic of points, rectangles and sets of directions. Rectangles include both
 * corners, y grows downwards, and a direction set also has flags for the centre. The last test
 * covers the saved form, where bits without a meaning must survive loading and saving.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/directions.h"
#include "core/rectangle.h"
#include "core/writer.h"
#include "support/printers.h"

namespace {

using Points = std::vector<Point>;

Points collected(const auto& range) {
    Points points;
    for (Point point : range) points.push_back(point);
    return points;
}

} // namespace

TEST(Point, WorksCoordinateByCoordinate) {
    // (1, 2) becomes (11, -3), and subtracting (-1, -1) gives (12, -2).
    EXPECT_EQ(Point(1, 2).addx(10).suby(5) - Point(1, 1).negate(), Point(12, -2));
    EXPECT_EQ(Point3d(1, 2, 3).diff({4, 1, 9}).abs().addy(1).subz(2), Point3d(3, 2, 4));
    // 3 + 2 * 20 = 43; z plays no part.
    EXPECT_EQ(Point3d(3, 2, 9).index(20), 43);
}

TEST(Rectangle, BothCornersBelongToIt) {
    const Rectangle screen(1, 1, 80, 25);
    EXPECT_EQ(Point(screen.width(), screen.height()), Point(80, 25));
    for (Point in : {Point(1, 1), Point(80, 25)}) EXPECT_TRUE(screen.contains(in));
    for (Point out : {Point(0, 1), Point(1, 0), Point(81, 25), Point(80, 26)}) EXPECT_FALSE(screen.contains(out));
    // Only x is compared with the vertical edges, so a y of 57, far below the rectangle, does not
    // matter.
    EXPECT_TRUE(screen.onVerticalEdge(Point(80, 57)));
    EXPECT_FALSE(screen.onHorizontalEdge(Point(80, 57)));
    EXPECT_EQ(screen.centre(), Point(40, 13));
}

TEST(Rectangle, IntersectionWithoutOverlapContainsNothing) {
    EXPECT_EQ(Rectangle(0, 0, 10, 10) &= Rectangle(5, -5, 20, 7), Rectangle(5, 0, 10, 7));
    // The left side becomes 20 and the right side 10. Such a crossed rectangle yields no points,
    // but its width still counts the 11 columns from 10 to 20, and normalize() swaps the sides
    // back.
    Rectangle apart = Rectangle(0, 0, 10, 10) &= Rectangle(20, 5, 30, 30);
    EXPECT_EQ(collected(apart.points()), Points());
    EXPECT_EQ(apart.width(), 11);
    EXPECT_EQ(apart.normalize(), Rectangle(10, 5, 20, 10));
}

TEST(Rectangle, QuartersShareAnOddMiddleAndSplitAnEvenOne) {
    // The five columns 10 to 14 share column 12 between left and right, while the four rows split
    // into 0 to 1 and 2 to 3. Index 5 wraps round to the top right quarter; a negative index ends
    // the program.
    const Rectangle area(10, 0, 14, 3);
    EXPECT_EQ(area.quadrant(0), Rectangle(10, 0, 12, 1));
    EXPECT_EQ(area.quadrant(5), Rectangle(12, 0, 14, 1));
    EXPECT_EQ(area.quadrant(2), Rectangle(10, 2, 12, 3));
    EXPECT_EQ(area.quadrant(3), Rectangle(12, 2, 14, 3));
    EXPECT_EXIT(area.quadrant(-1), testing::ExitedWithCode(1), "Assertion failed");
}

TEST(Rectangle, PointsComeRowByRow) {
    EXPECT_EQ(collected(Rectangle(0, 4, 3, 7).inset(1).points()), (Points{{1, 5}, {2, 5}, {1, 6}, {2, 6}}));
}

TEST(DirSet, AnyVectorStandsForTheDirectionOfItsSigns) {
    DirSet set;
    set[{0, 3}] = true;
    set[{5, -17}] = true;
    set[{-1, 0}] = set[{0, 1}];
    EXPECT_EQ(collected(set.points()), (Points{{1, -1}, {-1, 0}, {0, 1}}));
    // This is the first of the points above, not their sum, which would be (0, 0).
    EXPECT_EQ(set.offset(), Point(1, -1));
    EXPECT_EQ(set.countOrthogonal(), 2);
    EXPECT_EQ(set.countDiagonal(), 1);
    set.invert();
    // There are ten flags, eight directions and two for the centre, so three set become seven.
    EXPECT_EQ(set.count(), 7);
}

TEST(DirSet, CentreIsGroundAndSelfTogether) {
    DirSet set{Direction::centre};
    EXPECT_EQ(set.count(), 2);
    EXPECT_TRUE(set.hasDir(static_cast<Direction>(9)));
    // The centre needs both of its flags. With one left the set is not empty, yet it has no points
    // to walk.
    set.setGround(false);
    EXPECT_FALSE(set.hasDir(Direction::centre));
    EXPECT_FALSE(set.isEmpty());
    EXPECT_EQ(set.offset(), Point());
    EXPECT_TRUE(set.points().isEmpty());
}

TEST(SideSet, DiagonalStandsForBothOfItsSides) {
    SideSet sides{Direction::north};
    EXPECT_FALSE(sides.hasDir(Direction::northWest));
    // South-west sets west and south, which with north makes three. North-west now holds because
    // both of its sides do.
    sides[{-1, 1}] = true;
    EXPECT_TRUE(sides.hasDir(Direction::northWest));
    EXPECT_EQ(sides.count(), 3);
    sides.setDir(Direction::northEast, false);
    EXPECT_EQ(sides, (SideSet{Direction::west, Direction::south}));
    EXPECT_EQ(sides.offset(), Point(-1, 0));
}

TEST(DirectionSets, SpareBitsAreKeptButAreNoFlags) {
    Reader in("sets", {0x00, 0x80, 0x80});
    DirSet directions;
    SideSet sides;
    directions.load(in);
    sides.load(in);
    EXPECT_TRUE(directions.isEmpty() && sides.isEmpty());

    directions.setDir(Direction::southEast, true);
    directions.invert();
    sides.setDir(Direction::east, true);
    sides.setDir(Direction::centre, true);
    Writer out;
    directions.save(out);
    sides.save(out);
    // The spare 0x80 of the second and third bytes comes through unchanged, even by invert(). In
    // 0x82 the cleared lowest bit is south-east; in 0xB4 the remaining 0x34 is east and the two
    // centre flags.
    EXPECT_EQ(out.bytes(), (Bytes{0xFF, 0x82, 0xB4}));
}
