// Whatever cuts a game off, the next start finds the last finished save.
#include <csignal>

#include <sys/resource.h>

#include "core/save_files.h"
#include "game/game_sequences.h"
#include "items/makers.h"
#include "objects/attack_record.h"
#include "support/disk_faults.h"
#include "support/pseudo_terminal.h"
#include "support/saved_game.h"
#include "support/whole_game.h"
#include "world/stairs.h"

using testing::MatchesRegex;

namespace {

// Leaving the surface writes its levels, so the files change during play and not only at the end.
constexpr const char* dropAndGoDown = "d\r>";

// The old save is of a player on stairs in a corner of an empty world, which keeps the number of writes small.
class InterruptedGame : public WholeGame {
protected:
    // The keys of the session depend on this scene: the bag is there to be dropped, and the stairs
    // to be taken down. Quitting writes the old save.
    void SetUp() override {
        WholeGame::SetUp();
        startOnSand();
        teleport({1, 1, 0});
        stripPlayer();
        give(makeBag());
        put(makeStairs(-1));
        quit();
    }

    void restoreAndPlay() { playThrough(terminal, restoreGame, dropAndGoDown); }

    // Each change that the game makes to the disk goes wrong in turn.
    void expectOneSaveWhereverItStops(DiskFault fault, const std::function<void()>& play) {
        // A first run without faults records its changes and yields the new save. Then each change
        // is made to fail in turn, always starting from the old save, and the next start must find
        // one of the two saves entire.
        const SavedFiles oldSave = savedFiles();
        const FaultyRun whole = runWithDiskFault(DiskFault::none, 0, play);
        ASSERT_EQ(whole.status, 0) << whole.errors;
        const SavedFiles newSave = savedFiles();
        // The first 'r' in the record marks the change at which the new save takes over. If it is
        // number 5, faults at 0 to 5 must leave the old save, and faults from 6 on the new one.
        const int takeOver = static_cast<int>(whole.changes.find('r'));
        // Also fails if there is no 'r' at all, since the cast turns "not found" into -1.
        ASSERT_GT(takeOver, 0);
        // If both saves were alike, the comparisons below could not tell them apart.
        ASSERT_NE(differences(oldSave, newSave), "");

        for (int change = 0; change < std::ssize(whole.changes); ++change) {
            SCOPED_TRACE(change);
            putSavedFiles(oldSave);
            const FaultyRun run = runWithDiskFault(fault, change, play);
            // A run that never reached its fault would have tested nothing.
            ASSERT_TRUE(run.faultStruck);
            if (fault == DiskFault::diskFull) {
                ASSERT_EQ(run.status, 1);
                ASSERT_THAT(run.errors, MatchesRegex("Cannot write [^ ]+: No space left on device\n"));
            }
            // The files are compared only after another start, because what counts is the save
            // which that start finds.
            const FaultyRun next = startAgain();
            ASSERT_EQ(next.status, 0) << next.errors;
            ASSERT_EQ(differences(savedFiles(), change <= takeOver ? oldSave : newSave), "");
        }
    }

    // As far as the first turn of whatever is offered.
    FaultyRun startAgain() {
        return runWithDiskFault(DiskFault::none, 0, [this] {
            claimSaveFiles();
            // A save that cannot be restored, as after a death, is a good outcome too and ends
            // with status 0.
            if (fileContents(saveInfoFile) != "\1") return;
            // Leaves by _Exit, without destructors or exit handlers, so the restored game cannot
            // write a save of its own before the files are compared.
            terminal.then([this] { std::_Exit(terminal.shows("Ike the") ? EXIT_SUCCESS : EXIT_FAILURE); });
            restoreGame();
        });
    }
};

TEST_F(InterruptedGame, KilledAtAnyWrite) {
    expectOneSaveWhereverItStops(DiskFault::kill, [this] { restoreAndPlay(); });
}

TEST_F(InterruptedGame, DiskFullAtAnyWrite) {
    expectOneSaveWhereverItStops(DiskFault::diskFull, [this] { restoreAndPlay(); });
}

TEST_F(InterruptedGame, NewGameOverAnOldSaveKilledAtAnyWrite) {
    // Here the old save is never restored: a newly made character replaces it.
    expectOneSaveWhereverItStops(DiskFault::kill, [this] { playThrough(terminal, newGame, creationKeys('p')); });
}

TEST_F(InterruptedGame, DeathKilledAtAnyWrite) {
    expectOneSaveWhereverItStops(DiskFault::kill, [this] {
        // The blows fall within the restored game, and are repeated until the player is dead
        // however much one of them takes off.
        terminal.then([] {
            AttackRecord blow{.attacker = thePlayer, .weapon = thePlayer};
            blow.values = CombatValues::single(DamageType::bash, 20, Element::physical, 100);
            while (thePlayer->getVal(val_alive)) thePlayer->takeDamage(blow);
        });
        playThrough(terminal, restoreGame);
    });
    // The last round of the loop failed after the takeover, so the death is what remains on the
    // disk.
    EXPECT_EQ(fileContents(saveInfoFile), std::string(1, '\0'));
}

// The real program, in a restored game that has already written files.
class InterruptedProgram : public InterruptedGame {
protected:
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    static void restoreAndGoDown(PseudoTerminal& program) {
        ASSERT_TRUE(program.waitFor("Restore"));
        program.type("r");
        ASSERT_TRUE(program.waitFor("Ike the"));
        program.type(std::string("  ") + dropAndGoDown);
    }

    static void waitUntilItHasWritten(PseudoTerminal& program) {
        // A level with something in it among the unfinished files shows that the game has begun to
        // write, so the interruption falls in the middle of its work.
        ASSERT_TRUE(program.waitUntil([] { return !fileContents("save/unfinished/0_0_0.LEV").empty(); }));
    }

    // Starts the program afresh and compares the files while the menu is still up, since going on
    // with the game may change them. Then it restores, saves and leaves, to show that the save
    // really plays.
    static void expectOfferedAsItWas(const SavedFiles& save) {
        PseudoTerminal program;
        ASSERT_TRUE(program.waitFor("Restore"));
        EXPECT_EQ(differences(savedFiles(), save), "");
        program.type("r");
        ASSERT_TRUE(program.waitFor("Ike the"));
        program.type("  Q");
        ASSERT_TRUE(program.waitFor("Restore"));
        program.type("q");
        EXPECT_EQ(program.waitForExit(), 0);
    }
};

TEST_F(InterruptedProgram, Killed) {
    const SavedFiles save = savedFiles();
    PseudoTerminal program;
    restoreAndGoDown(program);
    waitUntilItHasWritten(program);
    program.signal(SIGKILL);
    // No program can catch SIGKILL, so nothing was tidied up. An end by signal is reported as its
    // negative number.
    EXPECT_EQ(program.waitForExit(), -SIGKILL);
    expectOfferedAsItWas(save);
}

TEST_F(InterruptedProgram, LosesItsTerminal) {
    const SavedFiles save = savedFiles();
    PseudoTerminal program;
    restoreAndGoDown(program);
    waitUntilItHasWritten(program);
    program.hangUp();
    // Losing the terminal must end in an ordinary exit with status 1, not in a death by signal.
    EXPECT_EQ(program.waitForExit(), 1);
    expectOfferedAsItWas(save);
}

TEST_F(InterruptedProgram, MeetsALimitOnFileSizes) {
    const SavedFiles save = savedFiles();
    PseudoTerminal program;
    // Soft and hard limit are both 1024 bytes, set before the first key so that they hold for the
    // whole game.
    constexpr rlimit lessThanALevel{1024, 1024};
    ASSERT_EQ(prlimit(program.processId(), RLIMIT_FSIZE, &lessThanALevel, nullptr), 0);
    restoreAndGoDown(program);
    EXPECT_EQ(program.waitForExit(), 1);
    // Going over the limit raises SIGXFSZ, which by default kills the process. The message and
    // status 1 show that the failed write was reported instead.
    EXPECT_THAT(program.output(), testing::ContainsRegex("Cannot write save/[^ /]+: File too large\r\n$"));
    EXPECT_TRUE(program.modesAreAsAtStart());
    expectOfferedAsItWas(save);
}

TEST_F(InterruptedProgram, IsNotDisturbedByASecondCopy) {
    PseudoTerminal first;
    restoreAndGoDown(first);
    waitUntilItHasWritten(first);
    first.type("  @");
    // Waits for the answer to a key typed after the descent, so the first copy has come to rest
    // before its files are recorded.
    ASSERT_TRUE(first.waitFor("Notoriety"));
    const SavedFiles inMidGame = savedFiles();

    PseudoTerminal second;
    // No key is sent to the second copy: it has to give up by itself.
    EXPECT_EQ(second.waitForExit(), 1);
    EXPECT_EQ(second.output(), "Another copy of the game is already running in this directory.\r\n");
    EXPECT_EQ(differences(savedFiles(), inMidGame), "");

    first.type("  Q");
    ASSERT_TRUE(first.waitFor("Restore"));
    restore();
    // The first copy's save was not disturbed, so its player is still on the level below.
    EXPECT_EQ(here().z, -1);
}

} // namespace
