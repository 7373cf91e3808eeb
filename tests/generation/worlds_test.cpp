// What must hold in every world, whatever its seed.
#include <algorithm>

#include "core/directions.h"
#include "generation/plans_file.h"
#include "generation/world_generation.h"
#include "survey.h"

namespace {

constexpr Point3d startCell{40, 10, 0};
// Shard 0 takes seeds 1 to 10 and shard 7 seeds 71 to 80, which makes 80 worlds in all.
constexpr int shards = 8;
constexpr int seedsPerShard = 10;

class Worlds : public Survey, public testing::WithParamInterface<int> {
protected:
    Worlds() { loadFeatureFile(); }
};

std::vector<Point3d> townCells() {
    std::vector<Point3d> cells;
    for (Point cell : mapLimits.points()) {
        if (!Map::hasLevel({cell, 0})) continue;
        for (const Req& requirement : Map::getLevelHandle({cell, 0}).requirements()) {
            // A cell with two town requirements is listed twice, side by side, which is what
            // adjacent_find looks for in expectSoundMap.
            if (requirement.kind == Req::Kind::town) cells.emplace_back(cell, 0);
        }
    }
    return cells;
}

std::string terrainText() {
    std::string text;
    // The text runs row by row, 80 cells to a row, so cell (x, y) is at 80 * y + x.
    for (Point cell : mapLimits.points()) text += mapGlyphTable[Map::terrainAt(cell)].image.glyph;
    return text;
}

void expectSoundMap(const std::vector<Point3d>& towns) {
    // This is the origin of the start cell: 40 * 20 and 10 * 14.
    EXPECT_EQ(start_point, Point3d(800, 140, 0));
    EXPECT_EQ(towns.size(), 50U);
    EXPECT_EQ(std::ranges::adjacent_find(towns), towns.end());
    for (Point3d town : towns) EXPECT_TRUE(town != startCell && Map::terrainAt(town.toPoint()) == Terrain::desert);

    const std::string terrain = terrainText();
    EXPECT_GE(std::ranges::count(terrain, 'T'), 200);
    EXPECT_GE(std::ranges::count(terrain, ';'), 200);
    EXPECT_GE(std::ranges::count(terrain, '~') + std::ranges::count(terrain, '^'), 50);
    // Columns 20 to 59 of the first row and of the last, which begins at 19 * 80 = 1520; a = in
    // either will do.
    EXPECT_THAT(terrain.substr(20, 40) + terrain.substr(19 * 80 + 20, 40), testing::HasSubstr("="));
}

void expectSoundStart(Level& level) {
    EXPECT_EQ(thingsOn(level, tg_stairs).size(), 1U);
    EXPECT_EQ(thingsOn(level, tg_door).size(), 1U);
    EXPECT_EQ(countOpenRegions(level), 1) << picture(level);
    // Building the start level plans the sewer cell beneath it, so this must run before
    // buildSewerLayer(-1) uses that cell up.
    EXPECT_TRUE(WorldRegistry::sewers.pendingCells.contains({40, 10, -1}));
}

// Wherever two levels of the network touch, there is a crossing: the channel, and a walkway on either side.
void expectToMeet(Point3d cell, Point side) {
    int crossings = 0;
    const Rectangle border = Map::cellArea(cell);
    for (Point square : border.points()) {
        // Only squares whose neighbour lies outside the cell are on the shared edge: 14 of them to
        // the east, 20 to the south.
        if (border.contains(square + side)) continue;
        crossings += isPassable({square, cell.z}) && isPassable({square + side, cell.z});
    }
    EXPECT_GE(crossings, 3);
}

void expectSoundLayer(const std::vector<Point3d>& cells) {
    for (Point3d cell : cells) {
        SCOPED_TRACE(testing::PrintToString(cell));
        Level& level = *Map::getLevelHandle(cell).getLevel();
        EXPECT_EQ(countOpenRegions(level), 1) << picture(level);
        EXPECT_EQ(level.getOdour(), -cell.z);
        // East and south suffice, since the edge to the west or north is checked when that
        // neighbour's turn comes.
        for (Point side : {Point(1, 0), Point(0, 1)}) {
            if (std::ranges::count(cells, cell + Point3d(side, 0))) expectToMeet(cell, side);
        }
        expectSoundStairs(level);
    }
}

void expectSoundTown(Level& level) {
    SCOPED_TRACE(picture(level));
    const std::vector<Target> houses = featuresOf(level, tg_house);
    EXPECT_FALSE(houses.empty());
    for (const Target& house : houses) {
        const Rectangle area = house->getArea();
        // The door may be in the outer wall, so it is sought in the whole area; the occupant and
        // the stairs must be inside the walls.
        EXPECT_EQ(thingsIn(level, area, tg_door).size(), 1U);
        EXPECT_EQ(thingsIn(level, area.inset(1), tg_human).size(), 1U);
        EXPECT_EQ(thingsIn(level, area.inset(1), tg_stairs).size(), 1U);
    }
    for (const Target& thing : thingsOn(level, tg_item)) EXPECT_TRUE(isPassable(thing->getLocation()));
    EXPECT_THAT(thingsOn(level, tg_monster), testing::IsEmpty());
    EXPECT_EQ(countOpenRegions(level), 1);
    expectSoundStairs(level);
}

TEST_P(Worlds, AreSoundFromTheTownsToTheThirdLayerOfSewers) {
    for (int seed = GetParam() * seedsPerShard + 1; seed <= (GetParam() + 1) * seedsPerShard; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        generateWorld(seed);
        const std::vector<Point3d> towns = townCells();
        expectSoundMap(towns);
        expectSoundStart(levelOf(startCell));

        // In one world the sewers are dug around the towns' cellars, in the next the cellars break into finished
        // sewers.
        if (seed % 2 == 0) std::ranges::for_each(towns, levelOf);
        std::vector<std::vector<Point3d>> layers;
        // Layers go from the top down because the cells of each are planned while the one above is
        // built. All three are built before the checks, as expectSoundStairs visits the level
        // beyond each flight and would disturb the random order.
        for (int depth = -1; depth >= -3; --depth) layers.push_back(buildSewerLayer(depth));
        for (const auto& layer : layers) expectSoundLayer(layer);
        expectSoundStairs(levelOf(startCell));
        for (Point3d town : towns) expectSoundTown(levelOf(town));
        EXPECT_THAT(takeMessages(), testing::Not(testing::HasSubstr("Error")));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Worlds, testing::Range(0, shards));

using WorldGeneration = Survey;

TEST_F(WorldGeneration, TheSeedFixesTheWorld) {
    loadFeatureFile();
    const auto worldOf = [](int seed) {
        generateWorld(seed);
        std::string text = terrainText();
        text += picture(levelOf(townCells().front()));
        text += picture(levelOf(startCell));
        return text + picture(levelOf({40, 10, -1}));
    };
    const std::string first = worldOf(7);
    // The world of seed 8 in between shows that nothing of it leaks into the second world of seed
    // 7.
    EXPECT_NE(worldOf(8), first);
    EXPECT_EQ(worldOf(7), first);
}

TEST_F(WorldGeneration, ASecondWorldNeedsFreshLists) {
    generateWorld(1);
    // Map::clear leaves sewers.feature set, and Map::generate refuses to run with it;
    // generateWorld avoids this by resetting the registry.
    Map::clear();
    EXPECT_EXIT(Map::generate(), testing::ExitedWithCode(1), "sewers.feature");
}

} // namespace
