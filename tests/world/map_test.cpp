/*
 * Follows levels through being built, put away, saved and brought back. A level is loaded when one
 * of its squares is asked for, and it is put away by unloadLevels, by a window that has moved on
 * or by saving; creatures and clouds are told of it. The tests compare a level before and after
 * such a trip, read the bytes of the save files and count the loaded levels with markLoaded.
 * Saving ends all access to levels until Map::load has run.
 */
#include "world/map.h"

#include "core/save_files.h"
#include "objects/catalogue.h"
#include "objects/game_state.h"
#include "objects/player_handle.h"
#include "stand_ins.h"
#include "support/little_world.h"
#include "world/door.h"
#include "world/stairs.h"
#include "world/trap.h"

namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;

// A level is 20 squares wide and 14 high, so this cell begins at square (800, 140), the origin of
// the tests.
constexpr Point3d homeCell{40, 10, 0};

class WorldMap : public LittleWorld {
protected:
    static LevelHandle& home() { return Map::getLevelHandle(homeCell); }

    // The three steps have to keep this order: after save no level can be had until load.
    static void saveAndRestore() {
        Map::save();
        closeObjectStore();
        Map::load();
    }

    // The caller must know the file's size, as reading past its end stops the program.
    static Bytes contentsOf(const char* name, int size) {
        Reader in = readSaveFile(savePath(name));
        Bytes bytes;
        while (size-- > 0) bytes.push_back(in.uint8());
        return bytes;
    }

    static void rewrite(const char* name, const Bytes& bytes) {
        Writer out;
        for (const auto byte : bytes) out.uint8(byte);
        writeSaveFile(savePath(name), out);
    }
};

TEST_F(WorldMap, ALevelComesBackAsItWasLeft) {
    lay({"#T~", "___"});
    put(makeDoor(), 0, 1)->act(msg_opened);
    put(makeTrap(), 1, 1)->act(msg_reveal);
    put(makeStairs(-1), 2, 1);
    home().getLevel()->addOdour(3);
    Map::setTerrain({79, 19}, Terrain::forest);
    const Req town(Req::Kind::town, Material::stone);
    Map::getLevelHandle({3, 4, -2}).addRequirement(town);
    lookFrom(at(1, 2));
    const std::string seen = shownFromOrigin(3, 2);
    ASSERT_EQ(seen, "#T,\n/^>\n");
    const Point offset = Map::viewOffset();

    // Set only now, after the look above has built the levels of the window. From here on each of
    // them has to come from its file.
    worldSeams.buildLevel = [](Level&) { ADD_FAILURE() << "built again"; };
    // Saving twice in a row shows that what was read from the files can be written again without
    // loss.
    for (const auto roundTrip : {unloadLevels, saveAndRestore, saveAndRestore}) {
        roundTrip();
        EXPECT_FALSE(home().isLoaded());
        EXPECT_EQ(tile(2, 1)->getImage(), (Image{'>', Colour::red}));
        clearScreen();
        lookFrom(at(1, 2));
        EXPECT_EQ(shownFromOrigin(3, 2), seen);
        EXPECT_EQ(Map::viewOffset(), offset);
        EXPECT_EQ(home().getLevel()->getOdour(), 3);
        EXPECT_EQ(tile(0, 1)->contents().front()->parent(), tile(0, 1));
        EXPECT_EQ(Map::terrainAt({79, 19}), Terrain::forest);
        EXPECT_THAT(listed(Map::getLevelHandle({3, 4, -2}).requirements()), ElementsAre(town));
    }
}

TEST_F(WorldMap, FilesHaveTheirNamesAndLayout) {
    lay({"", "#"});
    tile(0, 0, -2);
    Map::getLevelHandle({1, 0, 0}).addRequirement(Req(Req::Kind::stairsDown, Point(5, 6), Material::none));
    Map::save();
    // The minus sign of a negative depth takes the place of the underscore before it.
    EXPECT_TRUE(saveFileExists("save/40_10-2.LEV"));

    const auto expectNext = [](Reader& in, std::initializer_list<int> values) {
        for (const int value : values) EXPECT_EQ(in.int32(), value);
    };
    Reader level = readSaveFile("save/40_10_0.LEV");
    // After one leading number each square takes six, and the squares follow one another down the
    // columns: the second is the one to the south.
    expectNext(level, {0, /* sand */ 4, 46, 0, 0, 0, 0, /* the wall south of it */ 23, 46, 6, 0, 0, 0});

    Reader map = readSaveFile("save/LEVEL.MAP");
    expectNext(map, {2, /* bins */ 40, 10, 0, 0, 0, 40, 10, -2, 0, 0});
    expectNext(map, {-1, -1, -1, 0, -1, -1, -1, -1, -1, -1, 0, 0});
    expectNext(map, {1, 0, 1, /* its handle */ 1, 0, 0});
    // This handle has a requirement but no level yet and reads 0x0001; the two levels built above
    // read 0x0101.
    EXPECT_EQ(map.uint16(), 0x0001);
    expectNext(map, {0, 1, /* its requirement */ 1, 5, 6, 0, 0, 0, 0, 46, 1, 0});
    expectNext(map, {40, 10, 2});
    for (const int depth : {-2, 0}) {
        expectNext(map, {40, 10, depth});
        EXPECT_EQ(map.uint16(), 0x0101);
        expectNext(map, {0, 0});
    }
    expectNext(map, {-1, -1});
    map.skip(map_width * map_height - 1);
    EXPECT_EQ(map.int8(), '.');
}

TEST_F(WorldMap, DamagedFilesAreNamed) {
    tile(0, 0);
    Map::save();
    const struct {
        const char* file;
        int size;
        int damagedByte;
    } cases[] = {
        {"40_10_0.LEV", 6724, 12}, // the first square's kind
        {"LEVEL.MAP", 1714, 3},    // the number of bins
        {"LEVEL.MAP", 1714, 25},   // the window's middle
        {"LEVEL.MAP", 1714, 65},   // the view's offset
        {"LEVEL.MAP", 1714, 84},   // a handle's cell
    };
    // The offsets follow from the layout. In a level file byte 12 is 4 for the leading number plus
    // 8 for the first two of the square's six, so it belongs to the third, the kind. The size is 4
    // + 20 * 14 * 24 = 6724.
    for (const auto& [file, size, damagedByte] : cases) {
        const Bytes sound = contentsOf(file, size);
        Bytes damaged = sound;
        damaged[damagedByte] = 0x7f;
        rewrite(file, damaged);
        // The exit happens in a child process, so this one goes on with its own state. Asking for
        // a square is needed because load alone does not read the level file. Afterwards the sound
        // bytes go back, so that each case has a single fault.
        EXPECT_EXIT((Map::load(), tile(0, 0)), ExitedWithCode(1), std::string(file) + " is damaged");
        rewrite(file, sound);
    }
}

TEST_F(WorldMap, AnUnchangedLevelIsNotWrittenAgain) {
    lay({"#"});
    unloadLevels();
    tile(0, 0);
    // The emptied file is the trap: if the unchanged level were written again, the file would be
    // whole and the last line would not exit.
    rewrite("40_10_0.LEV", {});
    unloadLevels();
    EXPECT_EXIT(tile(0, 0), ExitedWithCode(1), "cut short");
}

TEST_F(WorldMap, CreaturesSleepAndWakeWithTheirLevelEvenInATrap) {
    const Target trap = put(makeTrap(), 1, 0);
    const Target creatures[] = {put(makeDummyCreature(), 0, 0), put(makeDummyCreature(), 1, 0)};
    ASSERT_EQ(creatures[1]->parent(), trap);
    const Target keptSquare = tile(5, 5);

    unloadLevels();
    // Asking a sleeping creature must not load its level; the count of 0 below proves it. The
    // first to do so is the kept square, which has to stay valid while its level is away.
    EXPECT_FALSE(creatures[0]->getVal(val_visible));
    EXPECT_EQ(Map::markLoaded(OFF_MAP), 0);
    EXPECT_EQ(keptSquare->getMaterial(), Material::sand);
    EXPECT_EQ(tile(5, 5), keptSquare);
    for (const Target& creature : creatures) {
        EXPECT_EQ(timesHeard(creature, msg_die), 1);
        EXPECT_EQ(timesHeard(creature, msg_wake), 1);
    }
}

TEST_F(WorldMap, CloudsDieWithTheirLevelUnlessTheGameIsBeingSaved) {
    const Target cloud = put(make<Dummy>('*', tg_cloud), 0, 0);
    home().getLevel()->addCloud(cloud);
    // Added twice, but listed once.
    home().getLevel()->addCloud(cloud);

    tearingDown = true;
    unloadLevels();
    EXPECT_EQ(timesHeard(cloud, msg_die), 0);
    // getLevel also brings the level back, so that the second unloading has something to put away.
    EXPECT_THAT(listed(home().getLevel()->clouds()), ElementsAre(cloud));

    tearingDown = false;
    unloadLevels();
    EXPECT_EQ(timesHeard(cloud, msg_die), 1);
}

TEST_F(WorldMap, ACreatureIsListedOnce) {
    const Target creature = makeDummyCreature();
    Map::addCreature(creature);
    Map::addCreature(creature);
    Map::removeCreature(makeDummyCreature());
    EXPECT_THAT(listed(Map::creatures()), ElementsAre(creature));
}

TEST_F(WorldMap, ALevelStaysWhileThePlayerIsOnItOrACallIsRunningOnIt) {
    const Target walker = makeDummyCreature();
    // The walker tries to unload the level while it is still being put there. The running call
    // holds the level, so it stays and the walker hears no msg_die.
    onMessage(walker, msg_entered, [](const Target&) { unloadLevels(); });
    put(walker, 0, 0);
    EXPECT_TRUE(home().isLoaded());
    EXPECT_EQ(timesHeard(walker, msg_die), 0);

    thePlayer = walker;
    unloadLevels();
    EXPECT_TRUE(home().isLoaded());
    thePlayer = {};
    unloadLevels();
    EXPECT_FALSE(home().isLoaded());
}

TEST_F(WorldMap, WhatFallsAsleepOrWakesMayAskForAnyLevel) {
    const Target west = put(makeDummyCreature(), -1, 0);
    const Target east = put(makeDummyCreature(), 0, 0);
    // While east falls asleep its handler asks for its own level, its neighbour's and a third one,
    // and none of them may be left loaded. On waking, the same questions load all three, which
    // wakes west too.
    for (const Message message : {msg_die, msg_wake}) {
        onMessage(east, message, [&](const Target&) {
            EXPECT_EQ(tile(0, 0)->getTarget(rel_occupant), east);
            EXPECT_EQ(tile(-1, 0)->getTarget(rel_occupant), west);
            tile(100, 100);
        });
    }
    unloadLevels();
    EXPECT_EQ(Map::markLoaded(OFF_MAP), 0);
    EXPECT_EQ(timesHeard(west, msg_wake), 0);

    tile(0, 0);
    EXPECT_EQ(Map::markLoaded(OFF_MAP), 3);
    EXPECT_EQ(timesHeard(west, msg_wake), 1);
}

TEST_F(WorldMap, NoLevelIsToBeHadOnceItIsSaved) {
    Map::save();
    EXPECT_EXIT(tile(0, 0), ExitedWithCode(1), "putAway");
}

TEST_F(WorldMap, StairsRequiredOfABuiltLevelAppearOnIt) {
    worldSeams.applyRequirement = [](Req& stairs, Level& level) {
        level.tileAt({stairs.point, 0})->insert(makeStairs(-1));
    };
    const auto requireStairsAt = [](int x) {
        home().addRequirement(Req(Req::Kind::stairsDown, at(x, 0).toPoint(), Material::none));
    };
    tile(0, 0);
    // The town stays on the list, while stairs required of a built level are applied and taken
    // off. That holds even if the level is away when they are required, so one requirement is left
    // at the end.
    home().addRequirement(Req(Req::Kind::town, Material::stone));
    requireStairsAt(1);
    EXPECT_TRUE(tile(1, 0)->getVal(val_stairs));

    unloadLevels();
    requireStairsAt(2);
    saveAndRestore();
    EXPECT_TRUE(tile(2, 0)->getVal(val_stairs));
    EXPECT_EQ(home().requirements().numData(), 1);
}

TEST_F(WorldMap, TheWindowKeepsOnlyItsOwnLevelsAtItsOwnDepth) {
    lookFrom(origin);
    tile(200, 0);
    // The window is 5 by 3 levels, which makes 15; the square at 200 lies outside it and adds one
    // until the window is refreshed.
    EXPECT_EQ(Map::markLoaded(OFF_MAP), 16);
    Map::refreshWindow();
    EXPECT_EQ(Map::markLoaded(OFF_MAP), 15);

    lookFrom(at(0, 0, -1));
    EXPECT_EQ(Map::markLoaded(OFF_MAP), 15);
    EXPECT_FALSE(home().isLoaded());
    EXPECT_EQ(tile(0, 0, -1)->getLevel()->getMapCoord(), Point3d(40, 10, -1));
}

} // namespace
