/*
 * Checks that objects survive being written to the save files and read back, and that the files
 * have the expected bytes. Handles saved as references lead back to objects that are read in when
 * needed, so the cases vary what is on disk, what is in memory and which handles remain. A
 * parameterized fixture saves a whole graph and reloads it starting from each of its roots.
 * Damaged files must end the program with a message that names the file.
 */
#include "core/allocation.h"
#include "core/save_files.h"
#include "objects/catalogue.h"
#include "objects/stand_ins.h"
#include "objects/timeline.h"

using testing::ExitedWithCode;

namespace {

// Encodes the numbers with the same Writer that the save files use, so expected bytes can be
// compared directly.
std::string int32s(std::initializer_list<int> numbers) {
    Writer out;
    for (const int number : numbers) out.int32(number);
    return {out.bytes().begin(), out.bytes().end()};
}

class ObjectStore : public AmongStandIns {
protected:
    static Reader referencesTo(std::initializer_list<Target> objects) {
        Writer out;
        for (const Target& object : objects) object.save(out);
        return {"references", out.bytes()};
    }

    // Seven things that do not stack, lettered from 'a'.
    static Target fullBox() {
        const Target box = thing(Sort::box);
        for (char letter = 'a'; letter <= 'g'; ++letter) {
            const Target apple = thing(Sort::apple);
            // The letter is set before the apple goes in, because apples that were alike would
            // merge on arrival.
            apple->setMenuKey(letter);
            put(box, apple);
        }
        return box;
    }

    static void overwrite(const char* path, int offset, int number) {
        // The commit comes first so that the file on disk is the one patched. One int32 replaces
        // exactly four bytes, so every later offset stays valid.
        commitSaveFiles();
        putFile(path, fileContents(path).replace(offset, 4, int32s({number})));
    }
};

// A man who owns what he carries, a coin that has merged into his stack, and an event pending on a box.
class SavedGraph : public ObjectStore, public testing::WithParamInterface<int> {
protected:
    // The entries number both the roots array and the files the roots are saved in. box is the
    // inner box with the seven apples, not the outer one.
    enum Entry { man, box, lastApple, mergedCoin, entryCount };

    static void build() {
        const Target carrier = person(gender_male);
        const Target outer = thing(Sort::box);
        const Target inner = put(outer, fullBox());
        const Target coin = put(outer, thing(Sort::coin));
        // The four coins merge with the single one, and the handle coin then stands for the stack
        // of five.
        put(outer, stack(Sort::coin, 4));
        outer->perform(msg_setOwner, carrier);
        put(carrier, outer);
        scheduleAction(inner, msg_rot, 50);
        // The local handles end with this function, so the graph lives on through these saved
        // references and the timeline.
        saveRoots({carrier, inner, inner->contents().back(), coin});
    }

    static void saveRoots(const std::array<Target, entryCount>& roots) {
        for (int entry = 0; entry < entryCount; ++entry) {
            // Each root gets a file of its own, which lets the reader start with whichever one it
            // likes.
            Writer out;
            roots[entry].save(out);
            writeSaveFile(savePath(String(entry)), out);
        }
        saveTimeline();
    }

    static void checkAndSaveAgain(int firstEntry) {
        std::array<Target, entryCount> roots;
        for (int step = 0; step < entryCount; ++step) {
            // Rotates the reading order: a firstEntry of 2 reads lastApple, mergedCoin, man and
            // then box.
            const int entry = (firstEntry + step) % entryCount;
            Reader in = readSaveFile(savePath(String(entry)));
            roots[entry] = Target::load(in);
            // This holds for the man as well, since a Person is his own container.
            EXPECT_EQ(roots[entry]->getTarget(rel_container)->getLabel(), "a man");
        }
        loadTimeline();

        EXPECT_EQ(roots[lastApple]->parent(), roots[box]);
        EXPECT_EQ(roots[lastApple].menuKey().glyph, 'g');
        EXPECT_EQ(roots[box]->contents().numData(), 7);
        // Only the outer box was told its owner in build, yet the inner one has to belong to him
        // too.
        EXPECT_EQ(roots[box]->getTarget(rel_owner), roots[man]);
        EXPECT_EQ(contentsOf(roots[mergedCoin]->parent()), "5 coins, a box");
        EXPECT_EQ(roots[mergedCoin]->parent()->parent(), roots[man]);
        EXPECT_TRUE(isActionScheduled(roots[box], msg_rot));
        // Loading used up the saved references and the timeline, so they are written again for the
        // next round.
        saveRoots(roots);
    }
};

} // namespace

TEST_P(SavedGraph, ComesBackWholeFromAnyOfItsReferencesAndLeaksNothing) {
    // Taken before anything is built, so each round can show that closing the store gives back all
    // the memory used since.
    const auto before = allocationCounts().outstanding();
    build();
    for (int round = 0; round < 3; ++round) {
        closeObjectStore();
        commitSaveFiles();
        EXPECT_EQ(allocationCounts().outstanding(), before);
        checkAndSaveAgain(GetParam());
    }
}

// The range excludes its end and yields 0 to 3, one for each root.
INSTANTIATE_TEST_SUITE_P(FirstRead, SavedGraph, testing::Range(0, 4));

TEST_F(ObjectStore, EachKindOfFileHoldsTheBytesOfItsFormat) {
    {
        const Target box = fullBox();
        const Target gone = thing(Sort::coin);
        // From here on gone leads to the box, and its serial 1 remains as a forward to serial 2.
        gone.replace(box);
        scheduleAction(gone, msg_rot, 7);
        scheduleSkillExpiry(Skill::healing, -2, 9);
        saveTimeline(); // the forward is 1, the box 2, the apples 3 to 9
    }
    saveSerialCounter();
    commitSaveFiles();

    // Serials 1 to 9 are used, so the counter stands at 10.
    EXPECT_EQ(fileContents("save/SERIAL.NUM"), int32s({10}));
    // The clock starts at 10, so the delays 7 and 9 are stored as the due times 17 and 19.
    EXPECT_EQ(fileContents("save/timeline.dat"), int32s({10, 2, 0, 17, 1, 37, 1, 19, -2, 7}));
    // Records here are 16 bytes long and found by serial, so offset 16 is the forward. The slice
    // runs on into the first 8 bytes of the box's record.
    EXPECT_EQ(fileContents("save/0.TV").substr(16, 24), int32s({1, 1, 2, 0, 1, 2}));
    // Serial 2 times 24 bytes gives offset 48. The record holds the count 7 and the first five
    // contents, 3 to 7; the other two, 8 and 9, go to a file named after the box's serial.
    EXPECT_EQ(fileContents("save/0.FX").substr(48), int32s({7, 3, 4, 5, 6, 7}));
    EXPECT_EQ(fileContents("save/2.RTD"), int32s({8, 9}));
    // Tag, image, flags, parent; no contents; holder, owner; letter, stack flag, and the stand-in's own byte.
    EXPECT_EQ(fileContents("save/0.TBD").substr(3 * 128, 28),
              int32s({44, 0x42a, 0, 2}) + '\0' + int32s({0, 0}) + "a\1\1");
}

TEST_F(ObjectStore, FileNamesSpellSerialsInBase36LowestDigitFirst) {
    EXPECT_EQ(base36(35), "z");
    EXPECT_EQ(base36(36), "01");
    EXPECT_EQ(base36(-1), "ERROR");
    EXPECT_EQ(bodyFile.path(Serial(3999)), "save/0.TBD");
    // One file holds 4000 bodies and is named after its first serial. 4000 is 3 * 1296 + 3 * 36 +
    // 4, which reads 433 from the lowest digit up.
    EXPECT_EQ(bodyFile.path(Serial(7999)), "save/433.TBD");
}

TEST_F(ObjectStore, AParentLinkFindsALiveValueThatNothingOnDiskCounts) {
    const Target box = thing(Sort::box);
    const Target coin = put(box, thing(Sort::coin));
    Reader in = referencesTo({box, box});
    EXPECT_EQ(Catalogue::size(), 1);
    // Loading a reference takes it off the disk's count, so after the second load the catalogue is
    // empty.
    Target::load(in);
    Target::load(in);
    EXPECT_EQ(Catalogue::size(), 0);

    coin.swapOut();
    // The coin's saved parent has to lead to the very box still in memory, not to a second copy.
    EXPECT_EQ(coin->parent().resolve(), box.resolve());
}

TEST_F(ObjectStore, AThingOnDiskLosesAParentThatIsGone) {
    Target box = thing(Sort::box);
    const Target coin = put(box, thing(Sort::coin));
    coin.swapOut();
    // Here the box dies while the coin is on disk; below, the box itself is swapped out before the
    // coin is detached.
    box = {};
    EXPECT_FALSE(coin->parent());

    box = thing(Sort::box);
    put(box, coin);
    box.swapOut();
    box = {};
    coin->detach();
    EXPECT_FALSE(coin->parent());
}

TEST_F(ObjectStore, AThingKeepsAContainerThatOnlyItRefersTo) {
    const Target carrier = person(gender_male);
    const Target coin = throughTheSwapFiles(put(carrier, thing(Sort::coin)));
    // The local handle is empty by now, so the label can be reached through the coin's own link
    // alone.
    EXPECT_FALSE(carrier);
    EXPECT_EQ(coin->parent()->getLabel(), "a man");
}

TEST_F(ObjectStore, AnObjectStaysInMemoryWhileACallRunsOnIt) {
    const Target coin = thing(Sort::coin);
    // Asks for the swap before Item::perform has cleared the flag. Were the coin written and freed
    // at this point, the change would be lost.
    coin.as<Thing>()->onMessage = [&](Message) { coin.swapOut(); };
    coin->act(msg_clearStackFlag);
    coin.swapOut();
    EXPECT_TRUE(coin->getVal(val_notStacking));
}

TEST_F(ObjectStore, WhatNothingOnDiskRefersToLeavesNoFileAndComparingReadsNothing) {
    fullBox();
    EXPECT_FALSE(saveFileExists("save/0.TV") || saveFileExists("save/0.TBD"));

    const Target coin = throughTheSwapFiles(thing(Sort::coin));
    // With nothing to rebuild objects, a comparison that had to read the coin from disk could not
    // succeed.
    objectSeams.rebuildObject = nullptr;
    EXPECT_TRUE(coin == coin && coin != thing(Sort::coin));
}

TEST_F(ObjectStore, ImpossibleValuesEndTheProgramNamingTheFile) {
    // The box is 1 and its coin 2.
    const auto damagedAt = [](const char* path, int offset, int number) {
        const Target box = thing(Sort::box);
        const Target coin = put(box, thing(Sort::coin));
        Reader in = referencesTo({box, coin});
        closeObjectStore();
        overwrite(path, offset, number);
        const Target first = Target::load(in);
        // Asking for the location follows the parents upwards, which brings out a loop among them.
        first->getLocation();
    };
    const struct {
        const char* path;
        int offset;
        int number;
        const char* named;
    } damages[] = {
        {"save/0.TV", 16 + 4, 0, "save/0.TV"},      // a kind that is never written
        {"save/0.TBD", 128, 30, "save/0.TBD"},      // an abstract class
        {"save/0.TBD", 128 + 12, 2, "save/0.TBD"},  // the box lies in its own coin
        {"save/0.TBD", 128 + 12, 99, "save/0.TBD"}, // a serial that was never handed out
        {"save/0.FX", 24, 1 << 30, "save/0.FX"},    // more contents than there are
        {"save/0.FX", 24 + 4, 1, "save/0."},        // the box holds itself
    };
    for (const auto& [path, offset, number, named] : damages) {
        const TemporaryDirectory fresh;
        // The statement runs in a child process, so its exit leaves the loop running, and each
        // case starts in an empty directory.
        EXPECT_EXIT(damagedAt(path, offset, number), ExitedWithCode(1), named) << path << " at " << offset;
    }
}
