/*
 * Plots straight lines between two squares and checks the squares they cross, whether they are
 * clear and how they are drawn. A path has to be plotted before it is walked, asked or drawn, and
 * again after its end has moved.
 */
#include "world/path.h"

#include "support/little_world.h"

namespace {

class Paths : public LittleWorld {
protected:
    static bool isClear(Point3d start, Point3d end) {
        Path path(start, end);
        path.plot();
        return path.isClear();
    }
};

TEST_F(Paths, RoundAlikeInEveryDirection) {
    const struct {
        Point end;
        std::vector<Point> cells;
    } cases[] = {
        {{3, 1}, {{1, 0}, {2, 1}, {3, 1}}},
        {{-3, -1}, {{-1, 0}, {-2, -1}, {-3, -1}}},
        {{1, -2}, {{1, -1}, {1, -2}}},
        {{2, 2}, {{1, 1}, {2, 2}}},
        {{0, 0}, {{0, 0}}},
        {{6, 1}, {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}}},
    };
    for (const auto& [end, cells] : cases) {
        Path path(origin, at(end.x, end.y));
        path.plot();
        std::vector<Point> walked;
        for (bool more = path.first(); more; more = path.next()) walked.push_back((path.current() - origin).toPoint());
        EXPECT_EQ(walked, cells);
    }
}

TEST_F(Paths, AreClearThroughTwoTreesButNotThreeNorBeyondTheWorld) {
    lay({"#TT.T"});
    // The wall at the start does not count. Two trees add up to 20 and let the line through; the
    // third, at its end, makes 30.
    EXPECT_TRUE(isClear(origin, at(3, 0)));
    EXPECT_FALSE(isClear(origin, at(4, 0)));
    EXPECT_FALSE(isClear(at(0, 1), origin));
    EXPECT_FALSE(isClear({1, 1, 0}, {-2, 1, 0}));
}

TEST_F(Paths, TheTargetingLineShowsWhereItIsHiddenOrBlockedAndLeavesNoTrace) {
    lay({"..#"});
    lookFrom(origin, 3);
    const std::string before = terminal.text();
    {
        Path path(origin, at(0, 4));
        path.plot();
        path.draw();
        EXPECT_EQ(shownAt(at(0, 2)), (Image{'+', Colour::grey}));
        EXPECT_EQ(shownAt(at(0, 3)), (Image{'+', Colour::green}));
        EXPECT_EQ(shownAt(at(0, 4)), (Image{'X', Colour::lightGreen}));

        path.setEnd(at(60, 0));
        // Moving the end wipes the old line at once, before anything new is plotted.
        EXPECT_EQ(terminal.text(), before);
        path.setEnd(at(4, 0));
        path.plot();
        path.draw();
        // Drawing twice must not take the line's own marks for the picture to be restored.
        path.draw();
        EXPECT_EQ(shownAt(at(2, 0)), (Image{'+', Colour::grey}));
        EXPECT_EQ(shownAt(at(3, 0)), (Image{'+', Colour::red}));
        EXPECT_EQ(shownAt(at(4, 0)), (Image{'X', Colour::yellow}));

        path.setEnd(at(60, -9));
        path.plot();
        path.draw();
    }
    EXPECT_EQ(terminal.text(), before);
}

} // namespace
