// A damaged save either plays on or is refused in one line, and is never made worse.
#include <random>

#include <unistd.h>

#include "core/save_files.h"
#include "creatures/brain.h"
#include "creatures/coins.h"
#include "creatures/human.h"
#include "creatures/mount.h"
#include "creatures/quest.h"
#include "game/game_sequences.h"
#include "generation/inhabitants.h"
#include "items/makers.h"
#include "objects/game_state.h"
#include "support/disk_faults.h"
#include "support/flat_world.h"
#include "support/saved_game.h"
#include "support/whole_game.h"
#include "world/grave.h"
#include "world/headstone.h"
#include "world/stairs.h"
#include "world/trap.h"

using testing::MatchesRegex;

namespace {

// Looks at everything, uses a few things, lets time pass, and visits the level below and comes back.
constexpr const char* tour = "i\033@ M LChsKj"
                             "e\r\033r\r\033W\r\033;\r\r\033B\r\r\033:\r\r\033d\r\033,\r\033v\rk\r\033"
                             ">.<tk\r\033j.";

// Handed to alarm() at the start of each tour, so a save that sends the game round for ever is cut
// short by SIGALRM.
constexpr unsigned secondsOfAHang = 60;
// A damaged count must not be believed far enough to fill the memory, so the peak of a run has to
// stay below this.
constexpr long hugeKilobytes = 500'000;

// The ends of the 32-bit range, the numbers around zero, and a few sizes that could pass for real
// counts.
constexpr std::int32_t awkwardNumbers[] = {-1, 0, 1, 2, 7, 100, 1000, 100'000, INT32_MAX, INT32_MIN};

class DamagedSave : public WholeGame {
protected:
    // A generated world, with one of nearly everything at hand and stairs to a level below.
    void saveAWellStockedGame(char classKey = gunslinger, std::uint32_t seed = 1) {
        start(classKey, seed);
        for (const Target& thing : {makeBook(), makeBottle(), makeQuiver(), makeScope(), makeMachinePart(), makeFood(),
                                    makeRemains(Species::cat), makeCents(3)}) {
            give(thing);
        }
        // The bag gets a weapon inside it, so the save also has a thing held by a thing that is
        // itself held.
        give(makeBag())->perform(msg_take, makeMelee());
        put(makeStairs(-1));
        const Point3d landing = here() + Point3d(0, 0, -1);
        // The landing needs ground before it can take the stairs that lead back up.
        FlatWorld::laySquare('_', landing);
        Map::getTile(landing)->perform(msg_take, makeStairs(0));
        giveBrain({.subject = put(makeHuman(HumanType::yokel, Sex::male, make<Quest>()), {-1, 0})});
        giveBrain({.subject = put(make<Mount>(Species::horse), {1, 0})});
        put(newPerson(HumanType::salesman), {1, 1});
        for (const Target& thing : {makeGrave(), makeHeadstone(), makeTrap(), makeFluid()}) put(thing, {0, 1});
        put(makeCloud(Material::smoke), {0, -1});
        // Leaves a skill expiry pending, so the saved timeline has more in it than turns.
        scheduleSkillExpiry(Skill::healing, -1, 1);
        // Quitting writes the save, so it has to follow everything that the save should contain.
        quit();
    }

    // No fault is asked for here. The fault runner serves for its report of exit status, error
    // text and peak memory.
    FaultyRun restoreAndTour(const SavedFiles& files) {
        putSavedFiles(files);
        return runWithDiskFault(DiskFault::none, 0, [this] {
            alarm(secondsOfAHang);
            playThrough(terminal, restoreGame, tour);
            // Without this, a run that merely returned would count as status 0, the same as a game
            // that was played to its end.
            if (gameState == GameState::running) fatal("The game ended by neither a save nor a death.");
        });
    }

    // Answers whether the save was refused.
    bool expectPlayedOrRefused(const SavedFiles& damaged) {
        // Status 0 means that the save was played. Anything else must be status 1 with a single
        // line of explanation, and the files must afterwards be as they were put there.
        const FaultyRun run = restoreAndTour(damaged);
        EXPECT_LT(run.peakKilobytes, hugeKilobytes);
        if (run.status == 0) return false;

        EXPECT_EQ(run.status, 1);
        // The expression has to match the whole output, so a second line or a missing line end
        // fails too.
        EXPECT_THAT(run.errors,
                    MatchesRegex("(save/[^ ]+ is damaged|Cannot read save/[^ ]+|Assertion failed): [^\n]+\n"));
        claimSaveFiles();
        releaseSaveFiles();
        EXPECT_EQ(differences(savedFiles(), damaged), "");
        return true;
    }
};

TEST_F(DamagedSave, AClockAboutToWrapRoundIsRefused) {
    saveAWellStockedGame();
    SavedFiles damaged = savedFiles();
    // Sets every bit of the time that opens the timeline. The replacement is as long as what it
    // replaces, so all that follows keeps its place.
    damaged["save/timeline.dat"].replace(0, sizeof(GameTime), sizeof(GameTime), '\xff');
    EXPECT_THAT(restoreAndTour(damaged).errors, testing::StartsWith("save/timeline.dat is damaged"));
}

TEST_F(DamagedSave, APlayerWhoseControllerReadsNoKeysIsRefused) {
    start();
    // The game itself writes this save, so its files are well formed and only a check on the kind
    // of controller can refuse it.
    giveBrain({.subject = thePlayer});
    quit();
    EXPECT_THAT(restoreAndTour(savedFiles()).errors, testing::HasSubstr("impossible controller"));
}

// Most of a slot file is padding, so the place is taken beside a byte that is in use.
std::size_t usedOffset(const std::string& contents, std::mt19937& dice) {
    // The contents must not be empty, because their size is the divisor. The second half of the
    // loop's condition lets a file of nothing but zeros through, which would otherwise be searched
    // for ever.
    std::size_t offset = 0;
    do {
        offset = dice() % contents.size();
    } while (contents[offset] == 0 && contents.find_first_not_of('\0') != std::string::npos);
    // Half the time the place moves on by four bytes, to reach the number after the one found, but
    // not past the last byte. With 10 bytes and offset 8, the sum of 12 becomes 9.
    return std::min(offset + dice() % 2 * sizeof(std::int32_t), contents.size() - 1);
}

// One time in five each, the file is cut off, gets a random byte or has a byte raised by one. The
// other two in five write an awkward number over it.
void damage(std::string& contents, std::mt19937& dice) {
    const std::size_t offset = usedOffset(contents, dice);
    switch (dice() % 5) {
    case 0: contents.resize(offset); break;
    case 1: contents[offset] = static_cast<char>(dice()); break;
    case 2: ++contents[offset]; break;
    default: {
        Writer number;
        number.int32(awkwardNumbers[dice() % std::size(awkwardNumbers)]);
        // Near the end this lengthens the file: a four-byte number at offset 8 of 10 bytes
        // replaces two bytes and leaves 12.
        contents.replace(offset, number.size(), std::string(number.bytes().begin(), number.bytes().end()));
    }
    }
}

struct KindOfFile {
    const char* nameEnding;
    // The number of seeds tried, counting from 0.
    int damages;
};

// GoogleTest finds this by its name and uses it to show the parameter of a failed test.
void PrintTo(const KindOfFile& kind, std::ostream* out) {
    *out << kind.nameEnding;
}

class DamagedFile : public DamagedSave, public testing::WithParamInterface<KindOfFile> {};

TEST_P(DamagedFile, PlaysOnOrIsRefusedInOneLine) {
    saveAWellStockedGame();
    const SavedFiles save = savedFiles();
    // The undamaged save must play through first, or a refusal later on would prove nothing about
    // the damage.
    const FaultyRun undamaged = restoreAndTour(save);
    ASSERT_EQ(undamaged.status, 0) << undamaged.errors;

    std::vector<std::string> paths;
    for (const auto& [path, contents] : save) {
        if (path.ends_with(GetParam().nameEnding)) paths.push_back(path);
    }
    SavedFiles without = save;
    for (const std::string& path : paths) without.erase(path);
    // If no path has the ending, nothing was removed and the save plays on as before. That fails
    // here, and HasFailure() then keeps the loop below from dividing by zero paths.
    EXPECT_TRUE(expectPlayedOrRefused(without)) << "nothing was missed";

    for (int seed = 0; seed < GetParam().damages && !HasFailure(); ++seed) {
        // The seed decides both the file and the damage, so the trace is enough to repeat a
        // failure.
        std::mt19937 dice(seed);
        const std::string& path = paths[dice() % paths.size()];
        SCOPED_TRACE(path + ", seed " + std::to_string(seed));
        // Each seed starts from the whole save, so damages do not pile up.
        SavedFiles damaged = save;
        damage(damaged[path], dice);
        expectPlayedOrRefused(damaged);
    }
}

// The endings are compared with regard to case, so ".LEV" does not take in "player.lev".
constexpr KindOfFile kindsOfFile[] = {
    {".TBD", 40},       {".TV", 10},       {".FX", 10},       {".RTD", 5},          {".CRE", 5},
    {".LEV", 5},        {".nam", 5},       {"LEVEL.MAP", 15}, {"timeline.dat", 10}, {"global.dat", 10},
    {"player.dat", 10}, {"player.lev", 5}, {"name.dat", 3},   {"SERIAL.NUM", 3},
};

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kindsOfFile));

} // namespace
