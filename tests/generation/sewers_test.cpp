/*
 * Builds sewer levels from hand-made lists in WorldRegistry::sewers and checks the channel, the
 * walkways, the stairs and the plan for the layer below. The lists are shared by the whole
 * network: building a level takes out the cells and points it uses, and may lay out the next
 * layer. Hence openings, stairs and requirements must be in place before the first levelOf, which
 * builds the level.
 */
#include "generation/sewers.h"

#include "generation/plans_file.h"
#include "objects/timeline.h"
#include "survey.h"

namespace {

using WorldRegistry::sewers;

constexpr const char* endOfTheSewers = "You feel you've reached the end of the sewers.";

class Sewer : public Survey {
protected:
    static constexpr Point3d cell{10, 5, -1};
    static constexpr Point3d corner = Map::cellOrigin(cell);

    Sewer() {
        loadFeatureFile();
        generateWorld(1);
    }

    // As if the first layer were these cells.
    static void layOut(std::initializer_list<Point3d> cells) {
        sewers.laidOutDepth = -1;
        for (Point3d planned : cells) {
            sewers.pendingCells.add(planned);
            // A planned cell needs both its place in pendingCells and this requirement.
            // generateWorld must have run before, since the feature named here comes from it.
            require(planned, Req(Req::Kind::sewers, sewers.feature));
        }
    }
    static void require(Point3d where, Req requirement) { Map::getLevelHandle(where).addRequirement(requirement); }
    static bool isWater(int x, int y) { return levelOf(cell).getValAt(corner + Point3d(x, y, 0), val_liquidGround); }

    // As a built neighbour leaves it, on the west or east edge.
    static void leaveOpening(int x, int y) {
        sewers.channelPoints.add(corner + Point3d(x, y, 0));
        // An opening is three squares on the edge: leaveOpening(0, 5) leaves the channel at (200,
        // 75) and walkways at (200, 74) and (200, 76).
        for (int walkway : {y - 1, y + 1}) sewers.walkwayPoints.add(corner + Point3d(x, walkway, 0));
    }
};

TEST_F(Sewer, ADeadEndIsOneSquareOfWaterBetweenTwoWalkways) {
    layOut({cell});
    leaveOpening(0, 5);
    Level& level = levelOf(cell);
    EXPECT_TRUE(isWater(0, 5));
    EXPECT_EQ(countSquares(level, TileKind::river), 1);
    // Two walkways of 20 squares each, rows 4 and 6 from edge to edge.
    EXPECT_EQ(countSquares(level, TileKind::ground), 40);
    EXPECT_TRUE(isPassable(corner + Point3d(19, 4, 0)) && isPassable(corner + Point3d(19, 6, 0)));
    EXPECT_TRUE(sewers.channelPoints.isEmpty() && sewers.walkwayPoints.isEmpty() && sewers.pendingCells.isEmpty());
}

TEST_F(Sewer, OppositeOpeningsMeetOnTheCentreColumn) {
    layOut({cell});
    leaveOpening(0, 3);
    leaveOpening(19, 10);
    // Row 6 belongs to neither opening, so it takes the upright stretch between rows 3 and 10 to
    // put water here.
    EXPECT_TRUE(isWater(10, 6));
}

TEST_F(Sewer, TheChannelLeavesStairsDry) {
    layOut({cell});
    leaveOpening(0, 6);
    leaveOpening(19, 6);
    require(cell, Req(Req::Kind::stairsUp, Point(10, 6), Material::stone));
    EXPECT_TRUE(isWater(9, 6) && isWater(11, 6));
    EXPECT_FALSE(isWater(10, 6));
}

TEST_F(Sewer, TheFirstLevelBuiltSeedsTheNextLayerFromItsOwnStairs) {
    layOut({cell});
    leaveOpening(0, 5);
    sewers.stairPoints.add(corner + Point3d(8, 10, 0));
    Level& level = levelOf(cell);

    EXPECT_FALSE(sewers.ended);
    EXPECT_EQ(sewers.pendingCells.front(), Point3d(10, 5, -2));
    EXPECT_FALSE(sewers.stairPoints.contains(corner + Point3d(8, 10, 0)));
    EXPECT_EQ(thingsOn(level, tg_stairs).size(), 1U);
    expectSoundStairs(level);
    EXPECT_GT(countSquares(levelOf({10, 5, -2}), TileKind::river), 0);
}

TEST_F(Sewer, ALayerWithoutAWayDownEndsTheNetworkOnce) {
    layOut({cell, cell + Point3d(1, 0, 0)});
    levelOf(cell);
    EXPECT_EQ(takeMessages(), endOfTheSewers);
    levelOf(cell + Point3d(1, 0, 0));
    EXPECT_EQ(takeMessages(), "");
    EXPECT_EQ(sewers.laidOutDepth, -1);
}

TEST_F(Sewer, ALayerSpendsItsBudgetOnDistinctCellsAwayFromTheEdge) {
    for (int seed = 1; seed <= 20; ++seed) {
        generateWorld(seed);
        sewers.carriedBudget = 30;
        sewers.stairPoints = {{25, 20, 0}, {26, 20, 0}}; // two flights into the corner cell (1, 1)
        // The second call names a depth that is laid out already and must not plan a cell twice,
        // which the count of one requirement for each cell would show.
        for (int times = 0; times < 2; ++times) sewers.feature.as<Sewers>()->extend(-1);

        EXPECT_LE(sewers.pendingCells.numData() + sewers.carriedBudget, 81);
        EXPECT_LE(sewers.stairPoints.numData(), 3);
        for (Point3d planned : sewers.pendingCells) {
            EXPECT_TRUE(Rectangle(1, 1, 78, 18).contains(planned));
            EXPECT_EQ(Map::getLevelHandle(planned).requirements().numData(), 1);
        }
    }
}

TEST_F(Sewer, ALevelWithoutAChannelTakesOnlyWhatFits) {
    for (int seed = 1; seed <= 10; ++seed) {
        generateWorld(seed);
        layOut({cell});
        require(cell, Req(Req::Kind::stairsUp, Point(4, 4), Material::stone));
        Level& level = levelOf(cell);
        // Without openings the one open square of the 280 is that of the stairs, so there is room
        // for one monster at most, and a monster brings one waiting event with it.
        EXPECT_EQ(countSquares(level, TileKind::wall), 279);
        EXPECT_LE(thingsOn(level, tg_monster).size(), 1U);
        EXPECT_EQ(pendingEvents().numData(), static_cast<int>(thingsOn(level, tg_monster).size()));
    }
}

// Saving also empties the lists, so a caller who needs them afterwards must load them again.
Writer savedLists() {
    Writer out;
    WorldRegistry::save(out);
    return out;
}

void loadLists(const Writer& saved) {
    Reader in("global.dat", saved.bytes());
    WorldRegistry::load(in);
}

TEST_F(Sewer, TheListsAreSavedInOrderAndThenReset) {
    sewers.pendingCells = {{1, 2, -1}};
    sewers.stairPoints = {{3, 4, -1}};
    sewers.walkwayPoints = {{20, 6, -1}};
    sewers.channelPoints = {{20, 7, -1}};
    sewers.laidOutDepth = -1;
    sewers.carriedBudget = 9;
    Reader in("global.dat", savedLists().bytes());
    EXPECT_TRUE(!sewers.feature && sewers.pendingCells.isEmpty() && sewers.entrance == OFF_MAP);

    EXPECT_EQ(in.int32(), 0);
    EXPECT_NE(in.int32(), 0);
    // A list is its length and then its points: pendingCells reads 1, then 1, 2, -1. Stairs,
    // walkways and channels follow in that order, then the depth laid out, -1, and the budget, 9.
    for (int word : {1, 1, 2, -1, 0, 1, 3, 4, -1, 1, 20, 6, -1, 1, 20, 7, -1, -1, 9, 40, 10, 0}) {
        EXPECT_EQ(in.int32(), word);
    }
    EXPECT_FALSE(in.flag());
}

TEST_F(Sewer, AHalfBuiltLayerIsFinishedAfterARestore) {
    levelOf({40, 10, 0});
    levelOf({40, 10, -1});
    Map::save();
    const Writer saved = savedLists();
    freeAllObjects();
    loadLists(saved);
    Map::load();

    const std::vector<Point3d> rest = buildSewerLayer(-1);
    ASSERT_FALSE(rest.empty());
    for (Point3d built : rest) EXPECT_GT(countSquares(levelOf(built), TileKind::river), 0);
    EXPECT_EQ(featuresOf(levelOf({40, 10, -1}), tg_sewers), featuresOf(levelOf(rest.front()), tg_sewers));
}

TEST_F(Sewer, ImpossibleListsAreADamagedFile) {
    // Column 80 is one past a map 80 cells wide, y = 280 is one past its 20 rows of 14 squares,
    // and the walkway at (5, 5) is on no cell's edge.
    void (*const damages[])() = {
        [] { sewers.pendingCells.add({80, 5, -1}); }, [] { sewers.stairPoints.add({5, 280, -1}); },
        [] { sewers.walkwayPoints.add({5, 5, -1}); }, [] { sewers.channelPoints.add({-20, 0, -1}); },
        [] { sewers.carriedBudget = INT32_MAX; },     [] { sewers.laidOutDepth = 1; },
    };
    for (auto damage : damages) {
        // The damage is done in the child process, so the next case does not inherit it.
        EXPECT_EXIT((damage(), loadLists(savedLists())), testing::ExitedWithCode(1), "global.dat is damaged");
    }
}

} // namespace
