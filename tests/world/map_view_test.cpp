/*
 * Moves a viewer through the world and compares the screen with the map. Map::centreView picks the
 * level in the middle, and from that follow the window of loaded levels and the part of it that is
 * shown. The tests check when this middle jumps, what the screen shows at the edges of the world
 * and what is drawn again from memory. The last one opens the wilderness map.
 */
#include "world/map_view.h"

#include "objects/catalogue.h"
#include "objects/player_handle.h"
#include "screen/options.h"
#include "stand_ins.h"
#include "support/little_world.h"

namespace {

class MapView : public LittleWorld {
protected:
    // Looks after each step, so the view scrolls and squares are remembered on the way, and the
    // viewer is left at the end of the walk.
    static void walk(Point3d& viewer, Point3d step, int steps) {
        while (steps-- > 0) lookFrom(viewer += step, 4);
    }

    // Squares beyond the world must be blank, as must those without an image.
    void expectScreenToMatchTheMap() {
        for (const Point square : Map::viewRect().points()) {
            const Point3d location(square, Map::currentDepth());
            const Image image = limits.contains(square) ? Map::levelAt(location).imageAt(location) : Image{};
            ASSERT_EQ(shownAt(location).glyph, image.isSet() ? image.glyph : ' ') << square.x << "," << square.y;
        }
    }
};

TEST_F(MapView, ScrollsByThreeLevelsSidewaysAndByOneUpAndDown) {
    // The middle stays while the viewer is in it or in the level beside it. In level 42, two away
    // from 40, it jumps to 43; back in 41 it returns to 40. Up and down, one level is enough. The
    // origin, 800, is shown from 770 on in columns starting at 1, hence 31.
    const struct {
        Point3d location;
        Point3d middle;
        Point onScreen;
    } steps[] = {
        {at(0, 0), {40, 10, 0}, {31, 6}},    {at(20, 0), {40, 10, 0}, {51, 6}},
        {at(40, 0), {43, 10, 0}, {11, 6}},   {at(40, 14), {43, 11, 0}, {11, 6}},
        {at(39, 13), {40, 10, 0}, {70, 19}}, {at(39, 13, -1), {40, 10, -1}, {70, 19}},
    };
    for (const auto& step : steps) {
        Map::centreView(step.location);
        EXPECT_EQ(Map::currentCell(), step.middle);
        EXPECT_EQ(Map::screenPosition(step.location), step.onScreen);
    }
    EXPECT_EQ(Map::windowOrigin(), at(-40, -14));
    EXPECT_EQ(Map::viewRect(), Rectangle(770, 137, 849, 156));

    userSettings.keepPlayerCentred = true;
    Map::centreView(at(38, 13, -1));
    EXPECT_EQ(Map::screenPosition(at(38, 13, -1)), Point(41, 13));
}

TEST_F(MapView, FollowsAViewerIntoEveryCornerOfTheWorld) {
    for (const bool centred : {false, true}) {
        userSettings.keepPlayerCentred = centred;
        for (const Point corner : {limits.p1, limits.p2, Point(0, limits.bottom()), Point(limits.right(), 0)}) {
            // Both steps point out of the world at this corner, so 15 diagonal steps and 30
            // sideways ones use up exactly the 45 and 15 squares of the start.
            const Point3d east(corner.x == 0 ? -1 : 1, 0, 0);
            const Point3d south(0, corner.y == 0 ? -1 : 1, 0);
            Point3d viewer(corner.x - 45 * east.x, corner.y - 15 * south.y, 0);
            walk(viewer, east + south, 15);
            walk(viewer, east, 30);
            ASSERT_EQ(viewer.toPoint(), corner);
            expectScreenToMatchTheMap();
            walk(viewer, (east + south).negate(), 30);
            expectScreenToMatchTheMap();
        }
    }
}

TEST_F(MapView, ShowsWhatIsRememberedAfterTheStairsAndAfterARestore) {
    lay({"T"});
    Point3d viewer = at(1, 0);
    walk(viewer, {1, 0, 0}, 15);
    const Image rememberedTree{'T', Colour::darkGrey};
    ASSERT_EQ(shownAt(origin), rememberedTree);

    // One level down nothing is known at this place, so the tree must vanish and come back with
    // the viewer.
    walk(viewer, {0, 0, -1}, 1);
    EXPECT_EQ(shownAt(origin).glyph, ' ');
    walk(viewer, {0, 0, 1}, 1);
    EXPECT_EQ(shownAt(origin), rememberedTree);

    Map::save();
    closeObjectStore();
    clearScreen();
    Map::load();
    // The screen was cleared and the tree is out of sight, so it can only come from what was
    // saved.
    Map::computeFieldOfView(Map::getTile(viewer));
    EXPECT_EQ(shownAt(origin), rememberedTree);
    EXPECT_EQ(shownAt(viewer), (Image{'.', Colour::yellow}));
}

TEST_F(MapView, TheWildernessMapColoursWhatHasBeenVisited) {
    worldSeams.buildLevel = [](Level& level) {
        if (level.getMapCoord().x == 2) level.addFeature(makeDummyFeature(level.getBorderRect(), '#', 4));
    };
    Map::setTerrain({0, 0}, Terrain::forest);
    Map::getLevelHandle({1, 0, 0}).getLevel();
    Map::getLevelHandle({2, 0, 0}).getLevel();
    Map::getLevelHandle({2, 1, -1}).getLevel();

    playerLevel = {3, 0, 0};
    // The check has to be lined up before the map is shown, because it runs while the map is open
    // and the key typed after it closes the map.
    terminal.then([&] {
        EXPECT_EQ(terminal.textIn({1, 3, 5, 4}), "T.#@.\n.....\n");
        EXPECT_EQ(terminal.colourAt(1, 3), Colour::darkGrey);
        EXPECT_EQ(terminal.colourAt(2, 3), Colour::yellow);
    });
    terminal.type(" ");
    Map::showWildernessMap();
    EXPECT_EQ(terminal.row(3), "");

    playerLevel.z = -1;
    // Below ground the unvisited cells stay blank: only the player and the one visited level
    // appear.
    terminal.then([&] { EXPECT_EQ(terminal.row(3) + "|" + terminal.row(4), "   @|  #"); });
    terminal.type(" ");
    Map::showWildernessMap();
}

} // namespace
