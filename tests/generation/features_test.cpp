/*
 * Builds map features on prepared ground and checks the squares, things and further features that
 * they leave, and what of them survives a trip to disk. Most tests make a FeatureInit with over or
 * freshLevel, pass it to buildFeature and read the level back with picture, countSquares, thingsOn
 * or featuresOf. What over describes stays in map cell (40, 10), so a second build there meets the
 * remains of the first, whereas freshLevel moves on to another cell at each call. Random results
 * are repeated and judged by a range, a total or the set of outcomes.
 */
#include <set>

#include "generation/churchyard.h"
#include "generation/corridor.h"
#include "generation/forest.h"
#include "generation/ground.h"
#include "generation/house.h"
#include "generation/mech_mines.h"
#include "generation/perimeter.h"
#include "generation/plans_file.h"
#include "generation/road.h"
#include "generation/sewers.h"
#include "generation/special_room.h"
#include "generation/stairway.h"
#include "generation/town.h"
#include "support/flat_world.h"
#include "survey.h"
#include "world/trap.h"

namespace {

using testing::AnyOf;
using testing::SizeIs;

// Each test builds on bare sand, in map cell (40, 10) unless it asks for a fresh level.
class Features : public Survey, public FlatWorld {
protected:
    static Point square(int x, int y) { return at(x, y).toPoint(); }
    static Rectangle part(int x1, int y1, int x2, int y2) { return {square(x1, y1), square(x2, y2)}; }
    static Level& level(int depth = 0) { return levelOf({40, 10, depth}); }
    static FeatureInit over(Rectangle area, int depth = 0) { return {{'x', Colour::red}, area, &level(depth)}; }

    // Cells are handed out along the map's rows: (0, 0), then (1, 0), and a new row after
    // map_width calls. Both corners of a Rectangle belong to it, hence the - 1: a width of 4
    // covers the corner's column and the three after it.
    FeatureInit freshLevel(int width = level_width, int height = level_height) {
        Level& fresh = levelOf({levelsUsed % map_width, levelsUsed / map_width, 0});
        ++levelsUsed;
        const Point corner = fresh.getBorderRect().topLeft();
        return {{}, {corner, corner + Point(width - 1, height - 1)}, &fresh};
    }

private:
    int levelsUsed = 0;
};

TEST_F(Features, EveryKindComesBackFromDiskWithItsNameAndRank) {
    loadFeatureFile();
    const FeatureInit init = over(part(2, 2, 17, 11), -1);
    // Some kinds appear twice because name or rank depends on the init. Ash on the level at depth
    // -1 is a cavern, but without a level it is a field. The forest of 16 by 10 squares has rank 0
    // and the one of 40 by 11 has rank 2.
    const struct {
        Target feature;
        TypeTag tag;
        const char* name;
        int rank;
    } kinds[] = {
        {make<Field>(Field::Init{init, Material::ash}), tg_field, "#ash cavern~", 0},
        {make<Field>(Field::Init{{}, Material::ash}), tg_field, "#ash field~", 0},
        {make<FourField>(init), tg_fourfield, "#field~", 1},
        {make<Solid>(Solid::Init{init, Material::ice}), tg_solid, "#solidice~", 0},
        {make<House>(House::Init{init, HouseKind::saloon}), tg_house, "#saloon~", 2},
        {make<Forest>(init), tg_forest, "#forest~", 0},
        {make<Forest>(FeatureInit{{}, {0, 0, 39, 10}}), tg_forest, "#forest~", 2},
        {make<Stairway>(Stairway::Init{init, 0, at(3, 3, -1)}), tg_stairway, "#stairway~", 3},
        {make<Corridor>(Corridor::Init{init, {9, 9}, {1, 1}, true, true, Material::dirt}), tg_corridor,
         "#dirt corridor~", 0},
        {make<Town>(init), tg_town, "#town~", 4},
        {make<MechMines>(init), tg_mechmines, "#Mechanical Mines~", 3},
        {make<Churchyard>(init), tg_churchyard, "#cemetery~", 3},
        {make<Perimeter>(Perimeter::Init{init, {}, Material::iron, 1, Perimeter::solidWall}), tg_perimeter,
         "#perimeter wall~", 1},
        {make<Graveyard>(init), tg_graveyard, "#graveyard~", 2},
        {make<Basement>(init), tg_basement, "#basement~", 3},
        {make<Sewers>(init), tg_sewers, "#sewers~", 2},
        {make<Road>(Road::Init{init, {Direction::east}, Material::dirt}), tg_road, "#dirt road~", 2},
        {make<SpecialRoom>(init), tg_specialroom, "#special room~", 2},
        {buildFeature<SpecialRoom>({init, "mine entrance"}), tg_specialroom, "#Mine Entrance~", 2},
        {make<FirstLevel>(init), tg_firstlevel, "#foul shrine~", 3},
    };
    Writer references;
    std::vector<Rectangle> areas;
    for (const auto& kind : kinds) {
        kind.feature.save(references);
        // Noted now, because the features cannot be asked once freeAllObjects has run.
        areas.push_back(kind.feature->getArea());
    }
    // Were the features still in memory, the loads below would prove nothing about the disk.
    freeAllObjects();

    // The buffer holds only references, one after another without keys, so they must be read in
    // the order in which the table saved them.
    Reader in("the references", references.bytes());
    auto area = areas.begin();
    for (const auto& kind : kinds) {
        const Target loaded = Target::load(in);
        EXPECT_EQ(loaded->getName(NameForm::plain), kind.name);
        EXPECT_TRUE(loaded->gettype() == kind.tag && loaded->istype(tg_feature)) << kind.name;
        EXPECT_EQ(loaded->getVal(val_mapRank), kind.rank) << kind.name;
        EXPECT_EQ(loaded->getVal(val_definiteName), kind.tag == tg_sewers || kind.tag == tg_mechmines) << kind.name;
        EXPECT_EQ(loaded->getArea(), *area++) << kind.name;
    }
}

TEST_F(Features, ATownKeepsItsNameAndAShopItsKeeperOnDisk) {
    const Target town = make<Town>(over({}));
    town->setFlag(flag_named);
    const String name = town->getName(NameForm::plain);
    EXPECT_NE(name, "#town~");
    // The owner need not be a person for this test; a trap is simply easy to recognise by its type
    // after loading.
    town->perform(msg_setOwner, makeTrap());

    const Target loaded = throughTheSwapFiles(town);
    EXPECT_EQ(loaded->getName(NameForm::plain), name);
    EXPECT_EQ(loaded->getMenuKey().glyph, 'x');
    EXPECT_TRUE(loaded->getTarget(rel_owner)->istype(tg_trap));
}

TEST_F(Features, ATownCastsOneDieForEachOfItsHousesAfterBuildingThem) {
    // The house that a town builds, alone and from the same seed, and then one word for each house of it.
    constexpr std::uint32_t seed = 5;
    const FeatureInit alone = freshLevel();
    seedRandom(seed);
    // This has to stay the same call that a town makes for its houses. With another inset, kind or
    // number the two runs would use different random words, and the last comparison would fail.
    buildFeature<House>(
        {{{}, alone.level->getBorderRect().inset(1), alone.level}, HouseKind::anyShop, 2, House::maySplit});
    const auto houses = featuresOf(*alone.level, tg_house).size();
    for (std::size_t die = 0; die < houses; ++die) randomWord();
    const std::uint32_t afterTheDice = randomWord();

    const FeatureInit inTown = freshLevel();
    const Target town = make<Town>(inTown);
    seedRandom(seed);
    town.as<Town>()->build(inTown);
    EXPECT_EQ(featuresOf(*inTown.level, tg_house).size(), houses);
    // With a single house, one die for each house could not be told from one die for the whole
    // town.
    EXPECT_GT(houses, 1);
    // The next word is equal only if both runs have used up the same number of words since the
    // seed.
    EXPECT_EQ(randomWord(), afterTheDice);
}

TEST_F(Features, ACorridorTurnsOneCornerOrTheOther) {
    std::set<std::string> shapes;
    for (int round = 0; round < 12; ++round) {
        // Fresh rock for each round, or the picture would also show the corridors dug before.
        lay({"####", "####", "####"});
        buildFeature<Corridor>({over({}), square(3, 2), square(0, 0), true, false, Material::water});
        shapes.insert(picture(level(), part(0, 0, 3, 2)));
    }
    // Just two ways from (3, 2) to (0, 0) have a single corner: by (3, 0) or by (0, 2). The corner
    // is chosen at random, so the rounds must have shown both and nothing else.
    EXPECT_THAT(shapes, testing::UnorderedElementsAre(",,,,\n###,\n###,\n", ",###\n,###\n,,,,\n"));
    EXPECT_TRUE(level().features().isEmpty());
}

TEST_F(Features, ACorridorMindsItsEndsAndOpenGround) {
    // The row has open ground at x = 2 and x = 5. A dig passes over x = 2 without changing it, but
    // digEnds turns even an open end into water, as at x = 5 in the second case. stopAtOpen ends
    // the dig at x = 2, leaving the rock beyond. A corridor from a square to itself digs nothing,
    // even with digEnds.
    const struct {
        int endX;
        bool digEnds, stopAtOpen;
        const char* result;
    } cases[] = {
        {5, false, false, "#,.,,.\n"},
        {5, true, false, ",,.,,,\n"},
        {5, true, true, ",,.##.\n"},
        {0, true, false, "##.##.\n"},
    };
    for (const auto& [endX, digEnds, stopAtOpen, result] : cases) {
        lay({"##.##."});
        buildFeature<Corridor>({over({}), square(0, 0), square(endX, 0), digEnds, stopAtOpen, Material::water});
        EXPECT_EQ(picture(level(), part(0, 0, 5, 0)), result);
    }
}

TEST_F(Features, ARoadIsABroadBandFromEachOfItsSides) {
    // A level has 20 by 14 squares, so 120 is as much as six full rows and 140 as much as ten full
    // columns. Water is used because its squares count as river and stand apart from the ground
    // around them.
    const std::pair<SideSet, int> cases[] = {
        {{}, 0},
        {{Direction::north}, 60},
        {{Direction::west, Direction::east}, 120},
        {{Direction::north, Direction::south}, 140},
    };
    for (const auto& [sides, squares] : cases) {
        const FeatureInit init = freshLevel();
        buildFeature<Road>({init, sides, Material::water});
        EXPECT_EQ(countSquares(*init.level, TileKind::river), squares);
    }
}

TEST_F(Features, AForestGrowsWhatItsGroundAllows) {
    // Nothing grows on water, so that case looks for the river itself and wants all 280 squares of
    // it left.
    const struct {
        Material ground;
        TileKind plant;
        int fewest, most;
    } cases[] = {
        {Material::grass, TileKind::tree, 100, 190},
        {Material::dirt, TileKind::bush, 12, 50},
        {Material::sand, TileKind::cactus, 6, 35},
        {Material::water, TileKind::river, 280, 280},
    };
    for (const auto& [ground, plant, fewest, most] : cases) {
        const FeatureInit init = freshLevel();
        buildFeature<Field>({init, ground});
        buildFeature<Forest>(init);
        const int plants = countSquares(*init.level, plant);
        EXPECT_TRUE(fewest <= plants && plants <= most) << picture(*init.level);
        // The level has 20 * 14 = 280 squares. The sum shows that no second kind of plant or other
        // tile has got in.
        EXPECT_EQ(plants + countSquares(*init.level, TileKind::ground), 280);
    }
}

TEST_F(Features, ABlockSplitsFromNineSquaresOnAndNeverStaysEmpty) {
    std::set<std::size_t> counts;
    for (int round = 0; round < 15; ++round) {
        // One square too small to split: maySplit is given, yet one house of 7 by 7 must result.
        const FeatureInit small = freshLevel(8, 8);
        const Target whole = buildFeature<House>({small, HouseKind::anyShop, 0, House::maySplit});
        EXPECT_THAT(featuresOf(*small.level, tg_house), testing::ElementsAre(whole));
        EXPECT_EQ(whole->getName(NameForm::plain), "#house~");
        EXPECT_TRUE(whole->getArea().width() == 7 && whole->getArea().height() == 7);

        // Nine is the least width that splits, into 4 + 1 + 4, so a house begins at offset 0 or 5.
        // One half may stay empty, and the house in the other is still 4 wide. Each round thus
        // gives one house or two, and over all the rounds both counts must turn up.
        const FeatureInit block = freshLevel(9, 4);
        buildFeature<House>({block, HouseKind::saloon, 2, House::maySplit});
        counts.insert(featuresOf(*block.level, tg_house).size());
        for (const Target& house : featuresOf(*block.level, tg_house)) {
            EXPECT_EQ(house->getName(NameForm::plain), "#saloon~");
            EXPECT_EQ(house->getArea().width(), 4);
            EXPECT_THAT(house->getArea().left() - block.area.left(), AnyOf(0, 5));
        }
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2));
}

TEST_F(Features, TheKindOfAHouseDecidesItsPersonAndWares) {
    // Keeping a shop and owning the house are separate: the person in a plain house owns it
    // without being a shopkeeper, and the one in a church does neither.
    const struct {
        HouseKind kind;
        bool keeper, owned, stocked;
    } cases[] = {
        {HouseKind::library, true, true, true},
        {HouseKind::stable, true, true, false},
        {HouseKind::church, false, false, false},
        {HouseKind::plain, false, true, false},
    };
    for (const auto& [kind, keeper, owned, stocked] : cases) {
        const FeatureInit init = freshLevel(4, 4);
        const Target house = buildFeature<House>({init, kind, 1, House::staysWhole});
        // Each kind must have somebody in it, since at(0) throws when the list is empty.
        const Target person = thingsOn(*init.level, tg_human).at(0);
        EXPECT_EQ(person->getVal(val_shopKeeper), keeper);
        EXPECT_EQ(house->getTarget(rel_owner), owned ? person : Target());

        std::vector<Target> wares = thingsOn(*init.level, tg_melee);
        for (const Target& part : thingsOn(*init.level, tg_machinepart)) wares.push_back(part);
        EXPECT_THAT(wares, SizeIs(stocked ? 4 : 0));
        // The wares belong to the person, not to the house.
        for (const Target& ware : wares) EXPECT_EQ(ware->getTarget(rel_owner), person);
    }
}

TEST_F(Features, AWallBuriesNoTrapAndNoStairs) {
    put(makeTrap(), 0, 0);
    buildFeature<Stairway>({over({}), -1, at(1, 0)});
    buildFeature<Solid>({over(part(0, 0, 2, 0)), Material::brick});
    // The wall takes the trap's square but spares the stairs, which would otherwise be lost as a
    // way between levels.
    EXPECT_EQ(picture(level(), part(0, 0, 2, 0)), "#>#\n");
    EXPECT_TRUE(isPassable(at(1, 0)));
}

TEST_F(Features, APerimeterBridgesShortGapsAndHasAGateInEachStretch) {
    const struct {
        int gapLimit;
        Perimeter::Barrier barrier;
        std::size_t gates;
        int walls, obstruction;
    } cases[] = {{2, Perimeter::fence, 1, 25, 5}, {1, Perimeter::solidWall, 2, 22, 100}};
    // Two areas of 4 by 4 lie with three columns between them. A limit of 2 joins them into one
    // block of 11 by 4, whose edge of 26 squares becomes 25 walls and a gate. With a limit of 1
    // each keeps its own edge of 12 squares, which makes 22 walls and two gates.
    for (const auto& [gapLimit, barrier, gates, walls, obstruction] : cases) {
        const FeatureInit init = freshLevel(4, 4);
        const List<Rectangle> areas{Rectangle(init.area) += {2, 2}, Rectangle(init.area) += {9, 2}};
        buildFeature<Perimeter>({init, areas, Material::iron, gapLimit, barrier});
        SCOPED_TRACE(picture(*init.level));
        ASSERT_THAT(thingsOn(*init.level, tg_door), SizeIs(gates));
        EXPECT_EQ(thingsOn(*init.level, tg_door).front()->getVal(val_obstruction), obstruction);
        EXPECT_EQ(countSquares(*init.level, TileKind::wall), walls);
        // An enclosure without a gate would count as a region of its own.
        EXPECT_EQ(countOpenRegions(*init.level), 1);
    }
}

TEST_F(Features, APerimeterStopsAtTheEdgeOfItsLevel) {
    // With no areas there is nothing to enclose, so no wall appears.
    buildFeature<Perimeter>({over({}), {}, Material::iron, 0, Perimeter::fence});
    EXPECT_EQ(countSquares(level(), TileKind::wall), 0);
    // Only the sides at x = 3 and y = 3 reach onto the level. They share a corner and have 7
    // squares there, one of which goes to the gate.
    buildFeature<Perimeter>({over({}), {part(-3, -3, 3, 3)}, Material::iron, 0, Perimeter::fence});
    EXPECT_EQ(countSquares(level(), TileKind::wall), 6) << picture(level());
}

TEST_F(Features, AChurchyardHasAChurchGravesAndAGate) {
    std::size_t graves = 0;
    for (int round = 0; round < 20; ++round) {
        const FeatureInit init = freshLevel();
        buildFeature<Churchyard>(init);
        SCOPED_TRACE(picture(*init.level));
        EXPECT_EQ(featuresOf(*init.level, tg_house).at(0)->getName(NameForm::plain), "#church~");
        // At least one door for the church and one for the gate.
        EXPECT_GE(thingsOn(*init.level, tg_door).size(), 2U);
        for (const Target& thing : thingsOn(*init.level, tg_item)) EXPECT_TRUE(isPassable(thing->getLocation()));
        graves += thingsOn(*init.level, tg_grave).size();
    }
    // A single yard may have few graves or none, so only the sum over the 20 rounds is checked.
    EXPECT_GT(graves, 20U);
}

TEST_F(Features, AGraveLiesBelowItsHeadstoneAndInsideTheYard) {
    for (int round = 0; round < 10; ++round) {
        const FeatureInit init = freshLevel(3, 3);
        buildFeature<Graveyard>(init);
        // Headstones stand in the top row alone, which leaves room for the grave beneath, and
        // never in the middle column. Each place is filled at random, so the empty yard is a
        // proper result too.
        EXPECT_THAT(picture(*init.level, init.area),
                    AnyOf("...\n...\n...\n", "+..\n-..\n...\n", "..+\n..-\n...\n", "+.+\n-.-\n...\n"));
    }
}

TEST_F(Features, ADigThatCannotJoinSaysSoAndStops) {
    const Target rock = buildFeature<Solid>({over(level().getBorderRect()), Material::stone});
    // Three open squares, no two of them touching, so there is more than one join to make.
    lay({".###", "###.", "####", "#.##"});
    rock.as<Feature>()->connectRegions(level());
    // A single message, though three regions lie apart: the first failure ends the attempt.
    EXPECT_EQ(takeMessages(), "Error digging path in Basement::build()");
}

} // namespace
