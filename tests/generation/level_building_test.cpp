/*
 * Asks for levels of a new world and checks what is built on them: ground shaped by the
 * neighbouring terrain, forests, rivers, monsters, required things and the stairs that join
 * levels. levelOf builds a level when it is first asked for, so most tests set terrain and
 * requirements before that call. Others add a requirement later, while the level is in memory or
 * put away. The Mines tests start a world afresh for each seed and found the mines before asking
 * for their levels.
 */
#include "generation/level_building.h"

#include "generation/mech_mines.h"
#include "generation/plans_file.h"
#include "items/makers.h"
#include "objects/timeline.h"
#include "survey.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LevelBuilding : public Survey {
protected:
    static constexpr Point3d cell{10, 5, 0};
    static constexpr Point3d below{10, 5, -1};
    // The top left square of cell in world coordinates: 10 * 20 and 5 * 14, as a level has 20 by
    // 14 squares.
    static constexpr Point corner{200, 70};

    LevelBuilding() { Map::beginWorld(); }

    static void require(Point3d where, Req requirement) { Map::getLevelHandle(where).addRequirement(requirement); }

    static int countGround(Point3d where, Rectangle part, Material ground) {
        int count = 0;
        // part counts from the level's corner and is moved to world coordinates here; it is the
        // function's own copy, so the caller's stays as it was.
        for (Point square : (part += Map::cellOrigin(where).toPoint()).points()) {
            count += levelOf(where).recordAt({square, where.z}).ground == ground;
        }
        return count;
    }
};

TEST_F(LevelBuilding, UndergroundIsRockWithNobodyInIt) {
    for (int x = 0; x < 12; ++x) EXPECT_EQ(countSquares(levelOf({x, 0, -2}), TileKind::wall), 280);
    // A creature would have a turn waiting, so an empty queue shows that nobody was made.
    EXPECT_TRUE(pendingEvents().isEmpty());
}

TEST_F(LevelBuilding, ANeighboursGroundReachesOnlyTheHalfThatFacesIt) {
    Map::setTerrain({10, 4}, Terrain::mountains);
    EXPECT_GT(countGround(cell, {0, 0, 19, 2}, Material::snow), countGround(cell, {0, 4, 19, 6}, Material::snow));
    // The neighbour lies to the north, so the southern half, 7 rows of 20 squares, must stay plain
    // sand.
    EXPECT_EQ(countGround(cell, {0, 7, 19, 13}, Material::sand), 140);
    EXPECT_EQ(countGround({79, 19, 0}, {0, 0, 19, 13}, Material::sand), 280);
}

TEST_F(LevelBuilding, AForestCellIsOneForestDensestInTheMiddle) {
    // Nine cells with the tested one in the middle, so that it has forest on all sides.
    for (Point square : Rectangle(9, 4, 11, 6).points()) Map::setTerrain(square, Terrain::forest);
    Level& level = levelOf(cell);
    ASSERT_THAT(featuresOf(level, tg_forest), SizeIs(1));
    for (Point square : Rectangle(207, 75, 213, 79).points()) {
        EXPECT_EQ(level.recordAt({square, 0}).kind, TileKind::tree);
    }
    // The middle is solid with trees, so the thinning must happen towards the edges, even between
    // forest cells.
    EXPECT_LT(countSquares(level, TileKind::tree), 200);
}

TEST_F(LevelBuilding, ARiverRunsToItsNeighboursAndOffTheMap) {
    // This cell touches the western end of the map and has its only river neighbour to the south.
    // Water must therefore reach the west and south edges and stay clear of the north and east
    // ones.
    Map::setTerrain({0, 5}, Terrain::river);
    Map::setTerrain({0, 6}, Terrain::river);
    EXPECT_GE(countGround({0, 5, 0}, {0, 0, 0, 13}, Material::water), 6);
    EXPECT_GE(countGround({0, 5, 0}, {0, 13, 19, 13}, Material::water), 10);
    EXPECT_EQ(countGround({0, 5, 0}, {0, 0, 19, 0}, Material::water), 0);
    EXPECT_EQ(countGround({0, 5, 0}, {19, 0, 19, 13}, Material::water), 0);
    EXPECT_EQ(levelOf({0, 5, 0}).getName(), "#river~");
}

TEST_F(LevelBuilding, AboutOneLevelInThreeHasAMonsterWhoseTurnIsDue) {
    int monsters = 0;
    for (int x = 0; x < 60; ++x) monsters += static_cast<int>(thingsOn(levelOf({x, 3, 0}), tg_monster).size());
    // One in three of 60 levels is 20; the margin of 9 allows for chance.
    EXPECT_NEAR(monsters, 20, 9);
    EXPECT_EQ(Map::creatures().numData(), monsters);
    EXPECT_GE(pendingEvents().numData(), monsters);
}

TEST_F(LevelBuilding, APointCountsFromTheLevelsCornerUnlessItLiesOnTheLevel) {
    require(below, Req(Req::Kind::stairsUp, Point(3, 4), Material::stone));
    require(below, Req(Req::Kind::stairsDown, corner + Point(5, 4), Material::stone));
    // (3, 4) is not on this level, so it counts from the corner and becomes (203, 74). The other
    // point is already (205, 74) and is taken as it stands.
    EXPECT_EQ(picture(levelOf(below), {202, 74, 206, 74}), "#<#>#\n");
    EXPECT_TRUE(Map::getLevelHandle(below).requirements().isEmpty());
    EXPECT_FALSE(Map::hasLevel(cell) || Map::hasLevel({10, 5, -2}));
}

TEST_F(LevelBuilding, StairsWithinAnAreaRequireTheirOtherEnd) {
    require(cell, Req(Req::Kind::stairsDown, Material::stone));
    require(cell, Req(Req::Kind::stairsUp, Material::stone)); // there is nothing above the surface
    // This area is far outside the level, whose columns run from 200 to 219, yet its stairs are
    // still placed: they are the second of the two counted below.
    require(cell, Req(Req::Kind::stairsDown, Rectangle(500, 0, 510, 5), Material::stone));
    EXPECT_THAT(thingsOn(levelOf(cell), tg_stairs), SizeIs(2));
    expectSoundStairs(levelOf(cell));
    EXPECT_THAT(thingsOn(levelOf(below), tg_stairs), SizeIs(2));
}

TEST_F(LevelBuilding, CellarsAppearUnderATownThatWasPassedUnderFirst) {
    // The level underneath exists before the town is required, once in memory and once unloaded.
    // Either way the town's stairs need their other ends on it.
    for (const bool unloaded : {false, true}) {
        const Point3d town{unloaded ? 20 : 30, 5, 0};
        levelOf({town.toPoint(), -1});
        if (unloaded) Map::getLevelHandle({town.toPoint(), -1}).unload();
        require(town, Req(Req::Kind::town, Material::stone));
        EXPECT_THAT(thingsOn(levelOf(town), tg_stairs), testing::Not(IsEmpty()));
        expectSoundStairs(levelOf(town));
    }
}

TEST_F(LevelBuilding, AnObjectIsPlacedAndNonsenseIsReported) {
    const Target book = makeBook();
    require(cell, Req(book));
    require(cell, Req());
    EXPECT_THAT(thingsOn(levelOf(cell), tg_book), testing::ElementsAre(book));
    EXPECT_EQ(takeMessages(), "Your requirements seem invalid.");
}

TEST_F(LevelBuilding, AThingRequiredOfABuiltLevelIsPlacedOnceWhenTheLevelIsThere) {
    const Target atOnce = makeBook();
    levelOf(cell);
    require(cell, Req(atOnce));
    EXPECT_THAT(thingsOn(levelOf(cell), tg_book), testing::ElementsAre(atOnce)) << "the level is in memory";

    // From here on the level is away, so the requirements have to wait until it is asked for
    // again.
    Map::getLevelHandle(cell).unload();
    require(cell, Req(Req::Kind::town, Material::stone));
    require(cell, Req(makeBook()));
    const auto saveAndRestore = [] {
        Map::save();
        freeAllObjects();
        Map::load();
    };
    saveAndRestore();
    EXPECT_EQ(Map::getLevelHandle(cell).requirements().numData(), 2) << "the second book waits in the file";

    std::vector<Point3d> placed;
    // The plus signs turn the lambdas into plain function pointers, since a braced list needs one
    // type. The first round places the waiting book; the other two bring the level back and must
    // neither place it again nor move it.
    for (const auto roundTrip : {+[] {}, +[] { Map::getLevelHandle(cell).unload(); }, +saveAndRestore}) {
        roundTrip();
        std::vector<Point3d> books;
        for (const Target& book : thingsOn(levelOf(cell), tg_book)) books.push_back(book->getLocation());
        ASSERT_THAT(books, SizeIs(2));
        if (placed.empty()) placed = books;
        EXPECT_EQ(books, placed);
        const Sorted<Req>& left = Map::getLevelHandle(cell).requirements();
        EXPECT_TRUE(left.numData() == 1 && left.front().kind == Req::Kind::town) << "and is never built";
        EXPECT_THAT(featuresOf(levelOf(cell), tg_town), IsEmpty());
    }
}

class Mines : public Survey {
protected:
    Mines() { loadFeatureFile(); }

    static void found(Point3d entrance, int seed) {
        freeAllObjects();
        WorldRegistry::reset();
        Map::beginWorld();
        seedRandom(seed);
        // Set before the build, because MechMines gets an empty init and so is not told its place
        // there.
        WorldRegistry::mines.entrance = entrance;
        buildFeature<MechMines>({});
    }
};

TEST_F(Mines, AreFiveJoinedLevelsUnderTheirEntrance) {
    // The five levels form a cross around the one beneath the entrance. nullptr stands for a level
    // without a special room.
    const std::pair<Point3d, const char*> rooms[] = {
        {{10, 5, -1}, "#workshop~"}, {{11, 5, -1}, "#leeching pit~"}, {{9, 5, -1}, "#repairshop~"},
        {{10, 4, -1}, nullptr},      {{10, 6, -1}, nullptr},
    };
    for (int seed = 1; seed <= 10; ++seed) {
        found({10, 5, 0}, seed);
        ASSERT_THAT(thingsOn(levelOf({10, 5, 0}), tg_stairs), SizeIs(1));
        for (const auto& [cell, room] : rooms) {
            Level& level = levelOf(cell);
            EXPECT_THAT(featuresOf(level, tg_mechmines), SizeIs(1));
            EXPECT_EQ(level.getOdour(), 1);
            EXPECT_EQ(countOpenRegions(level), 1) << picture(level);
            EXPECT_GE(thingsOn(level, tg_monster).size(), 5U);
            const std::vector<Target> special = featuresOf(level, tg_specialroom);
            EXPECT_EQ(special.empty() ? String() : special.front()->getName(NameForm::plain), room);
        }
        expectSoundStairs(levelOf({10, 5, 0}));
        EXPECT_EQ(takeMessages(), "");
    }
}

TEST_F(Mines, OpenEveryAskedSquareWhenThereAreMany) {
    found({0, 0, 0}, 1);
    const Rectangle asked{0, 14, 14, 15};
    for (Point square : asked.points()) WorldRegistry::mines.points.add({square, -1});
    // The asked squares are the first 15 columns of this level's top two rows, 30 in all, and
    // nothing else may be opened.
    EXPECT_EQ(countSquares(levelOf({0, 1, -1}), TileKind::ground), 30);
    // Each of the 15 squares on the top edge asks in turn for the square across the border, at y =
    // 13 on the next level, which is not built yet.
    EXPECT_EQ(WorldRegistry::mines.points.numData(), 15); // to the north; to the west the world ends
    EXPECT_EQ(WorldRegistry::mines.points.front(), Point3d(0, 13, -1));
}

} // namespace
