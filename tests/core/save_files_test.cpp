/*
 * Checks that a new save takes over from the old one as a whole, wherever the program is stopped.
 * What play() writes can be read back at once, while the files on disk keep the old save until
 * commitSaveFiles(). The fault tests put a set of files on disk, run startPlayAndSave() in another
 * process with a fault at a chosen disk change, let afterTheNextStart() recover, and compare what
 * onDisk() finds with the old and the new set.
 */
#include "core/save_files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "core/allocation.h"
#include "support/disk_faults.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ExitedWithCode;
using testing::MatchesRegex;

using Files = std::map<std::string, std::string>; // a directory counts as an empty file

constexpr int slotSize = 4;

const Files oldSave = {{"saveinfo.dat", "o"}, {"save/0.TV", "aaaabbbb"}, {"save/MAP", "old map"}, {"save/1.LEV", "1"}};
// Slots are 4 bytes, so slot 1 starts at byte 4 and XX replaces only half of bbbb. Slot 3 starts
// at byte 12, past the old end at 8, and zeros fill the gap. play() does not write save/1.LEV, so
// it must be carried over.
const Files newSave = {{"saveinfo.dat", "n"},
                       {"save/0.TV", "aaaaXXbb\0\0\0\0YY"s},
                       {"save/MAP", "new"},
                       {"save/1.LEV", "1"},
                       {"save/0.FX", "ZZ"}};
const Files firstSave = {
    {"saveinfo.dat", "n"}, {"save/0.TV", "\0\0\0\0XX\0\0\0\0\0\0YY"s}, {"save/MAP", "new"}, {"save/0.FX", "ZZ"}};

Writer record(std::string_view text) {
    Writer out;
    for (char character : text) out.int8(character);
    return out;
}

// The map is written twice, the longer text first, so that any rest of the 18-byte draft behind
// the new three bytes would show.
void play() {
    writeSaveSlot("save/0.TV", slotSize, 1, record("XX"));
    writeSaveFile("save/MAP", record("a draft of the map"));
    const FileSession session;
    writeSaveSlot("save/0.TV", slotSize, 3, record("YY"));
    writeSaveSlot("save/0.FX", slotSize, 0, record("ZZ"));
    writeSaveFile("save/MAP", record("new"));
    writeSaveFile(saveInfoFile, record("n"));
}

void startPlayAndSave() {
    claimSaveFiles();
    play();
    commitSaveFiles();
}

Files onDisk() {
    Files files;
    if (fs::exists(saveInfoFile)) files[saveInfoFile] = fileContents(saveInfoFile);
    // Whatever lies in save/ is listed, so a leftover working file makes a comparison fail too.
    for (const auto& entry : fs::directory_iterator("save")) files[entry.path()] = fileContents(entry.path());
    return files;
}

void putOnDisk(const Files& files) {
    fs::remove(saveInfoFile);
    fs::remove_all("save");
    fs::create_directory("save");
    for (const auto& [path, contents] : files) putFile(path, contents);
}

Files afterTheNextStart() {
    claimSaveFiles();
    releaseSaveFiles();
    return onDisk();
}

FaultyRun inAnotherProcess(const std::function<void()>& work) {
    return runWithDiskFault(DiskFault::none, 0, work);
}

// The hard limit is lowered too, and an ordinary process cannot raise it again, so this belongs
// inside inAnotherProcess().
void setLimit(auto resource, rlim_t most) {
    const rlimit limit{most, most};
    setrlimit(resource, &limit);
}

class SaveFiles : public testing::Test {
protected:
    SaveFiles() { putOnDisk(oldSave); }

    // The first renaming is the moment when the new save takes over.
    static void expectOldOrNewAfterEachFault(DiskFault fault, const Files& before, const Files& after) {
        putOnDisk(before);
        // A run without a fault gives one letter for each disk change, and so the number of points
        // at which to strike.
        const std::string changes = inAnotherProcess(startPlayAndSave).changes;
        ASSERT_EQ(onDisk(), after);
        for (std::size_t change = 0; change < changes.size(); ++change) {
            SCOPED_TRACE(changes.substr(0, change + 1));
            putOnDisk(before);
            const FaultyRun run = runWithDiskFault(fault, change, startPlayAndSave);
            EXPECT_EQ(run.status, fault == DiskFault::kill ? -1 : 1);
            if (fault == DiskFault::diskFull) {
                EXPECT_THAT(run.errors, MatchesRegex("Cannot write [^ ]+: No space left on device\n"));
            }
            // A fault at the renaming itself, where change equals the position of the r, strikes
            // before it takes effect and leaves the old save. From the next change on, the new one
            // must stand.
            EXPECT_EQ(afterTheNextStart(), change > changes.find('r') ? after : before);
        }
    }

    // Made before the constructor's body runs, so it is in place when putOnDisk() writes the old
    // save.
    TemporaryDirectory directory;
};

} // namespace

TEST_F(SaveFiles, GameReadsItsOwnWritesWhileTheLastSaveStaysAsItWas) {
    {
        const FileSession session;
        // Slot 1 is read before and after play() within one outer session, so the second read must
        // not repeat the b of the first.
        EXPECT_EQ(readSaveSlot("save/0.TV", slotSize, 1).int8(), 'b');
        EXPECT_FALSE(saveFileExists("save/0.FX"));
        play();
        EXPECT_EQ(readSaveSlot("save/0.TV", slotSize, 1).int8(), 'X');
    }
    EXPECT_EQ(readSaveSlot("save/0.TV", slotSize, 0).int8(), 'a');
    EXPECT_EQ(readSaveSlot("save/0.TV", slotSize, 3).int8(), 'Y');
    EXPECT_EQ(readSaveFile("save/MAP").int8(), 'n');
    EXPECT_EQ(readSaveFile("save/1.LEV").int8(), '1');
    EXPECT_TRUE(saveFileExists("save/0.FX"));

    discardSaveFiles();
    EXPECT_EQ(onDisk(), oldSave);
    EXPECT_EQ(readSaveFile("save/MAP").int8(), 'o');
}

TEST_F(SaveFiles, CommitLeavesOnlyTheNewSaveAndNoMemory) {
    const auto before = allocationCounts().outstanding();
    startPlayAndSave();
    EXPECT_EQ(allocationCounts().outstanding(), before);
    EXPECT_EQ(onDisk(), newSave);
}

TEST_F(SaveFiles, EveryFileIsSyncedBeforeItReplacesAnything) {
    // Four files and their directory, the renaming, and the directory that it happened in.
    EXPECT_THAT(inAnotherProcess(startPlayAndSave).changes, MatchesRegex("[mop]+f{5}rf.*fu"));
}

TEST_F(SaveFiles, KilledAtAnyPointLeavesExactlyOneSave) {
    expectOldOrNewAfterEachFault(DiskFault::kill, oldSave, newSave);
    expectOldOrNewAfterEachFault(DiskFault::kill, {}, firstSave);
}

TEST_F(SaveFiles, FullDiskAtAnyPointIsReportedAndLeavesExactlyOneSave) {
    expectOldOrNewAfterEachFault(DiskFault::diskFull, oldSave, newSave);
}

TEST_F(SaveFiles, RecoveryMayItselfBeKilledAtAnyPoint) {
    const int takeOver = inAnotherProcess(startPlayAndSave).changes.find('r');
    for (const int firstKill : {takeOver, takeOver + 1}) {
        bool struck = true;
        // The second kill moves one change further each time, until recovery ends without being
        // struck. It must be struck at least at its first change, as otherwise the loop would
        // prove nothing.
        for (int secondKill = 0; struck; ++secondKill) {
            putOnDisk(oldSave);
            runWithDiskFault(DiskFault::kill, firstKill, startPlayAndSave);
            struck = runWithDiskFault(DiskFault::kill, secondKill, claimSaveFiles).faultStruck;
            EXPECT_TRUE(struck || secondKill > 0);
            EXPECT_EQ(afterTheNextStart(), firstKill == takeOver ? oldSave : newSave) << secondKill;
        }
    }
}

TEST_F(SaveFiles, InterruptionsShortWritesAndASeparateDiskDoNoHarm) {
    for (DiskFault fault : {DiskFault::interrupt, DiskFault::otherDisk}) {
        putOnDisk(oldSave);
        EXPECT_EQ(runWithDiskFault(fault, 0, startPlayAndSave).status, 0);
        EXPECT_EQ(onDisk(), newSave);
    }
}

TEST_F(SaveFiles, SizeLimitIsAFailedWriteAndNoSignal) {
    const FaultyRun run = inAnotherProcess([] {
        // The 18-byte draft of the map is the first write to pass 13 bytes. By default the system
        // ends a process with a signal there, but an ordinary error is expected.
        setLimit(RLIMIT_FSIZE, 13);
        startPlayAndSave();
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "Cannot write save/MAP: File too large\n");
    EXPECT_EQ(afterTheNextStart(), oldSave);
}

TEST_F(SaveFiles, OneSessionMayTouchMoreFilesThanCanBeOpen) {
    const FaultyRun run = inAnotherProcess([] {
        setLimit(RLIMIT_NOFILE, 256);
        openFileSession();
        // These are more files than the 256 that may be open at once. The first is written again
        // after all the others, now with slots of one byte, which puts y behind x.
        for (int file = 0; file < 300; ++file) writeSaveSlot(savePath(String(file)), slotSize, 0, record("x"));
        writeSaveSlot("save/0", 1, 1, record("y"));
        closeFileSession();
        commitSaveFiles();
    });
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(fileContents("save/0"), "xy");
}

TEST_F(SaveFiles, SecondCopyEndsHavingChangedNothing) {
    claimSaveFiles();
    play();
    const FaultyRun second = inAnotherProcess(claimSaveFiles);
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.errors, testing::HasSubstr("already running"));
    EXPECT_EQ(second.changes, "");
}

TEST_F(SaveFiles, MissingDirectoryMattersOnlyOnceAGameBegins) {
    requireWritableSaveDirectory();
    fs::remove_all("save");
    claimSaveFiles();
    EXPECT_EXIT(requireWritableSaveDirectory(), ExitedWithCode(1), "Cannot write save/: No such file");
}

TEST_F(SaveFiles, UnusableFilesAreNamedWithoutAHangOrAHugeAllocation) {
    // The size of 4 GiB must be refused before memory is taken for it. Opening a pipe for reading
    // normally waits for a writer, and here there is none. Slot 2 starts at byte 8, exactly where
    // save/0.TV ends, so its first byte is already missing.
    fs::resize_file("save/MAP", std::uintmax_t{1} << 32);
    ASSERT_EQ(mkfifo("save/pipe", 0600), 0);
    EXPECT_EXIT(readSaveFile("save/MAP"), ExitedWithCode(1), "Cannot read save/MAP: File too large");
    EXPECT_EXIT(readSaveFile("save/pipe").int8(), ExitedWithCode(1), "save/pipe");
    EXPECT_EXIT(readSaveSlot("save/0.FX", slotSize, 0), ExitedWithCode(1), "Cannot read save/0.FX: No such file");
    EXPECT_EXIT(readSaveSlot("save/0.TV", slotSize, 2).int8(), ExitedWithCode(1), "save/0.TV is damaged: cut short");
    EXPECT_FALSE(fs::exists("save/0.FX"));
}

TEST_F(SaveFiles, RecordThatOutgrowsItsSlotIsAnAssertion) {
    EXPECT_EXIT(writeSaveSlot("save/0.TV", slotSize, 0, record("12345")), ExitedWithCode(1), "Assertion failed");
}
