/*
 * Writes small plan texts to the feature file, loads them, and checks the parsed plan or what a
 * build from it leaves on a level. usePlans replaces the loaded plans, findPlan hands back one of
 * them, and buildSpecialRoom draws it by name; picture, thingsOn and the requirements of
 * neighbouring levels then show the result. Several later tests call loadFeatureFile alone and so
 * judge the game's own plans.
 */
#include <filesystem>
#include <fstream>

#include "generation/plan.h"
#include "generation/plans_file.h"
#include "objects/grammar.h"
#include "support/flat_world.h"
#include "support/project_paths.h"
#include "survey.h"

namespace {

using testing::ExitedWithCode;
using testing::SizeIs;

class Plans : public Survey, public FlatWorld {
protected:
    static Level& level(int depth = 0) { return levelOf({40, 10, depth}); }
    static Rectangle corner(int width, int height) { return {at(0, 0).toPoint(), at(width - 1, height - 1).toPoint()}; }

    // The plan is called "room", and lands in the level's top left corner.
    static void build(const std::string& plan, int depth = 0) {
        usePlans("NAME:room\n" + plan);
        buildSpecialRoom(level(depth), corner(1, 1), "room");
    }

    // The name must be that of a loaded plan. An entry without a type prints as ?, as in x?().
    static std::string legendOf(const char* name) {
        std::string text;
        for (const auto& entry : findPlan(name)->legend) {
            text += (String(entry.symbol) + (entry.type ? entry.type->name : "?") + "(" + entry.arg + ")").view();
        }
        return text;
    }
};

TEST_F(Plans, LegendLinesAreTakenApart) {
    // Keyword and type match in either case, blanks before the symbol are skipped, and further
    // characters before the = are dropped, so xy means x. A trailing + adds nothing, but a doubled
    // one adds an entry without a type. The closing parenthesis may be missing. A blank after WALL
    // spoils the word, while a carriage return does not.
    const std::pair<const char*, const char*> cases[] = {
        {"legend:M=monster(a Rat)", "MMONSTER(a Rat)"},
        {"LEGEND: xy=ITEM+", "xITEM()"},
        {"LEGEND:x=ITEM++DOOR", "xITEM()x?()xDOOR()"},
        {"LEGEND::=MONSTER(giant rat", ":MONSTER(giant rat)"},
        {"LEGEND:x=WALL \r\nLEGEND:y=WALL\r\n", "x?()yWALL()"},
        {"#LEGEND:x=WALL\nLEGEND\nLEGENDS:x=WALL\nLEGEND:x", ""},
    };
    for (const auto& [line, legend] : cases) {
        usePlans(std::string("NAME:a\n") + line);
        EXPECT_EQ(legendOf("a"), legend) << line;
    }
}

TEST_F(Plans, LegendsAccumulateAndRowsDoNot) {
    // The row and legend line before the first NAME go to that first plan. Later plans start with
    // no rows but keep the legend so far, so second reads x as BAG and then DOOR. The repeated
    // NAME:FIRST does not displace the earlier plan, and the blank before third stays part of the
    // name.
    usePlans("MAP:<>\nLEGEND:x=BAG\nNAME:first\nmap:" + std::string(300, '.') +
             "\nNAME:Second\nLEGEND:x=DOOR\nMAP: \nNAME:FIRST\nNAME: third");
    EXPECT_EQ(findPlan("First")->map.front(), "<>");
    EXPECT_EQ(findPlan("first")->width(), 300);
    EXPECT_EQ(legendOf("first"), "xBAG()");
    EXPECT_EQ(findPlan("second")->height(), 1);
    EXPECT_EQ(legendOf("second"), "xBAG()xDOOR()");
    EXPECT_TRUE(findPlan(" third") && !findPlan("third"));

    usePlans("MAP:...\n");
    EXPECT_EQ(findPlan(""), nullptr);
}

TEST_F(Plans, AnUnsoundOrMissingFileIsNamed) {
    // The empty line counts too, which makes the LEGEND line the third. The exit happens in a
    // child process, so this test goes on.
    EXPECT_EXIT(usePlans("NAME:a\n\nLEGEND: \t=WALL\n"), ExitedWithCode(1), "info/feature.txt, line 3");
    std::filesystem::remove_all("info");
    EXPECT_EXIT(loadFeatureFile(), ExitedWithCode(1), "info/feature.txt");
}

TEST_F(Plans, BuiltInCharactersBuildAndOthersLeaveTheirSquare) {
    // The T squares underneath show what the plan leaves alone: in its second row the blank, the q
    // and the three squares past the row's end.
    lay({"TTTTTT", "TTTTTT"}, at(0, 0, -1));
    build("MAP:#+DU~.\nMAP: q#\n", -1);
    EXPECT_EQ(picture(level(-1), corner(6, 2)), "#+><..\nTT#TTT\n");
    // Stairs are asked for at the same x and y on the level they lead to: D in column 2 wants a
    // flight up on -2, U in column 3 a flight down on 0.
    EXPECT_EQ(Map::getLevelHandle({40, 10, -2}).requirements().front(),
              Req(Req::Kind::stairsUp, at(2, 0).toPoint(), Material::stone));
    EXPECT_EQ(Map::getLevelHandle({40, 10, 0}).requirements().front(),
              Req(Req::Kind::stairsDown, at(3, 0).toPoint(), Material::stone));
}

TEST_F(Plans, EveryMatchingEntryAppliesInThePlaceOfTheBuiltInMeaning) {
    // FLOOR is applied after WALL, so the first square ends up open. An entry of an unknown type
    // still displaces the built-in wall of #, and both lines for a take effect on the one square.
    build("LEGEND:+=WALL+FLOOR\nLEGEND:#=NONSENSE\nLEGEND:a=FLORA+FOOD(A Turnip)\nLEGEND:a=BAG\nMAP:+#aU\n");
    EXPECT_EQ(picture(level(), corner(2, 1)), "..\n");
    EXPECT_EQ(level().recordAt(at(0, 0)).fill, Material::stone);
    EXPECT_EQ(level().recordAt(at(2, 0)).kind, TileKind::bush);
    EXPECT_THAT(thingsOn(level(), tg_bag), SizeIs(1));
    EXPECT_EQ(nameWithArticle(thingsOn(level(), tg_food).at(0), Article::indefinite), "a turnip");
    EXPECT_THAT(thingsOn(level(), tg_stairs), SizeIs(0)); // nothing lies above the surface
}

TEST_F(Plans, EachTypeMakesItsKindOfThing) {
    const std::pair<const char*, TypeTag> types[] = {
        {"MONSTER", tg_monster},   {"HUMAN", tg_human},   {"ITEM", tg_item}, {"TRAP", tg_trap},
        {"MELEE", tg_melee},       {"RANGED", tg_ranged}, {"AMMO", tg_ammo}, {"MACHINE", tg_machinepart},
        {"CLOTHING", tg_clothing}, {"FOOD", tg_food},     {"BOOK", tg_book}, {"SCOPE", tg_scope},
        {"BOTTLE", tg_bottle},     {"QUIVER", tg_quiver}, {"BAG", tg_bag},   {"MONEY", tg_money},
        {"FLUID", tg_fluid},       {"GRAVE", tg_grave},   {"DOOR", tg_door}, {"HEADSTONE", tg_headstone},
    };
    int depth = 0;
    for (const auto& [word, tag] : types) {
        // A fresh level for each word, from -1 down to -20, keeps earlier things out of the count.
        build(std::string("MAP:x\nLEGEND:x=") + word, --depth);
        EXPECT_THAT(thingsOn(level(depth), tag), SizeIs(1)) << word;
    }
}

TEST_F(Plans, ATooLargePlanIsClippedAndAMissingOneBuildsNothing) {
    std::string rows;
    for (int y = 0; y < 16; ++y) rows += "MAP:" + std::string(25, '#') + "\n";
    build(rows);
    // The plan has 25 by 16 squares, or 400, but the level holds 20 by 14, or 280; the rest must
    // not spill into the cell to the east.
    EXPECT_EQ(countSquares(level(), TileKind::wall), 280);
    EXPECT_FALSE(Map::hasLevel({41, 10, 0}));

    buildSpecialRoom(level(-1), corner(20, 14), "no such room");
    EXPECT_TRUE(level(-1).features().isEmpty());
}

TEST_F(Plans, TheGamesOwnFitTheirPlacesAndHaveNoSealedSquare) {
    loadFeatureFile();
    int depth = 0;
    for (const String name : {"sewer entrance", "Mine Entrance", "basement", "Mysterious Chamber", "leeching pit",
                              "repairshop", "workshop"}) {
        const SpecialRoom::Data* plan = findPlan(name);
        ASSERT_TRUE(plan) << name.view();
        const Rectangle room = name.upper().view().ends_with("ENTRANCE") ? corner(9, 7) : corner(18, 12);
        EXPECT_TRUE(plan->width() <= room.width() && plan->height() <= room.height()) << name.view();

        Level& site = level(--depth);
        buildSpecialRoom(site, site.getBorderRect().inset(1), name.c_str());
        EXPECT_EQ(countOpenRegions(site), 1) << picture(site);
    }
}

TEST_F(Plans, TheGamesOwnLegendNamesOnlyWhatExists) {
    loadFeatureFile();
    std::string symbols;
    for (const auto& entry : findPlan("workshop")->legend) { // the last plan has the whole legend
        ASSERT_TRUE(entry.type) << entry.symbol;
        // A list such as a=FLORA+FOOD makes two entries for a, so this rules out joined types as
        // well as a symbol defined twice.
        EXPECT_EQ(symbols.find(entry.symbol), std::string::npos) << entry.symbol;
        symbols += entry.symbol;
        if (entry.arg.isEmpty()) continue;
        EXPECT_EQ(nameWithArticle(rerollUntilNamed(entry.type->make(), entry.arg), Article::indefinite), entry.arg);
    }
}

// A reader built to the format's limit of 79 characters a line reads the whole file.
TEST(PlansFile, NoLineOfTheGamesOwnIsLongerThanTheFormatAllows) {
    std::ifstream file(std::filesystem::path(infoDirectory()) / "feature.txt");
    ASSERT_TRUE(file);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        EXPECT_LE(line.size(), 79U) << "line " << number;
    }
    EXPECT_GT(number, 100);
}

TEST_F(Plans, ABasementSmellsAndAShrineHasItsChamber) {
    loadFeatureFile();
    buildFeature<Basement>({{}, {}, &level(-1)});
    EXPECT_EQ(level(-1).getOdour(), 1);
    EXPECT_EQ(level(-1).features().back()->getName(NameForm::plain), "#basement~");
    buildFeature<FirstLevel>({{}, corner(20, 14), &level()});
    EXPECT_EQ(level().getName(), "#foul shrine~");
    EXPECT_EQ(level().features().back()->getName(NameForm::plain), "#Mysterious Chamber~");
}

} // namespace
