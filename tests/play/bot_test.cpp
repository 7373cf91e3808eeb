// Whole games, one after another, played by the bot and checked at every key.
//
// A long run by hand plays one seed a round, counting up from the one that is given:
//
//     play_tests --gtest_also_run_disabled_tests --gtest_filter='*AnySeed' --gtest_shuffle
//                --gtest_random_seed=1000 --gtest_repeat=200
//
// Under ASan it goes several times as fast with ASAN_OPTIONS=quarantine_size_mb=8:malloc_context_size=2.
#include <csignal>
#include <cstdio>
#include <optional>

#include <sys/time.h>

#include "core/allocation.h"
#include "core/random.h"
#include "game/game_sequences.h"
#include "game/title_menu.h"
#include "objects/game_state.h"
#include "objects/player_handle.h"
#include "play/bot.h"
#include "play/bot_fortune.h"
#include "play/bot_sight.h"
#include "play/invariants.h"
#include "support/game_test.h"
#include "world/map_view.h"

namespace {

constexpr int keysPerSeed = 5000;
constexpr int turnsPerAudit = 25;
constexpr int secondThoughts = 20;      // the odds against leaving character creation, and against giving up a save
constexpr int longestDialogue = 20'000; // in keys
constexpr int secondsToHang = 60;       // of processor time, for one key
constexpr int initialCapacity = 64;

// With 0 the watch ends.
void watchForHang(int seconds) {
    std::signal(SIGVTALRM, [](int) { fatal("The game hangs."); });
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

// Stands between the game and the bot.
class Marathon {
public:
    Marathon(MemoryTerminal& terminal, std::uint32_t seed) : terminal(terminal), seed(seed), chance(seed) {
        seedRandom(seed);
        // Each takes its one block now, and so stays out of the count of allocations.
        savedGame.reserve(initialCapacity);
        creationKeys.reserve(initialCapacity);
        terminal.keySource = [this] { return nextKey(); };
        inProgress = this;
        setBeforeFatal([] { inProgress->tellWhereItStands(); });
    }
    ~Marathon() {
        watchForHang(0);
        setBeforeFatal(nullptr);
        terminal.keySource = nullptr;
    }

    void run() {
        while (keys < keysPerSeed) playOneGame();
        std::printf("seed %u: %d keys, %d turns, %d lives, %d restores, depth %d\n", seed, keys, turns, lives, restores,
                    lowestDepth);
    }

private:
    // From the title menu back to it.
    void playOneGame() {
        const std::int64_t allocated = allocationCounts().outstanding();
        hasChosenGame = false;
        turnFrame = nullptr;
        lastCensus.reset();
        titleMenu({.newGame = newGame, .restoreGame = restoreGame});
        const std::int64_t left = allocationCounts().outstanding() - allocated;
        require(left == 0, "a game frees all that it allocated", std::to_string(left) + " blocks are left");
    }

    int nextKey() {
        ++keys;
        watchForHang(secondsToHang);
        checkWhileWaiting(terminal);
        require(++keysSinceTurn < longestDialogue, "every dialogue has a way out");
        if (!thePlayer || !creationKeys.empty()) return keyOutsideAGame();
        if (lastCensus && (terminal.shows("Selling") || terminal.shows("Settle"))) lastCensus.reset();
        return isAtTurn(__builtin_frame_address(0)) ? keyAtTurn() : bot.answer();
    }

    // No picture tells a turn for certain from, say, aiming at oneself. But the game asks for every turn's key from
    // the same depth of its stack, and for every other key from a greater one.
    bool isAtTurn(const void* frame) {
        if (!turnFrame && cursorPosition() == Map::screenPosition(playerLocation())) turnFrame = frame;
        return frame == turnFrame;
    }

    int keyOutsideAGame() {
        if (!creationKeys.empty()) {
            const char key = creationKeys.front();
            creationKeys.erase(0, 1);
            return key;
        }
        require(terminal.shows("Restore") == !savedGame.empty(), "exactly a game that was saved can be restored");
        if (std::exchange(hasChosenGame, true)) return 'q';
        if (chance.oneIn(secondThoughts)) {
            creationKeys += chance.oneIn(2) ? "\rq" : "\rfq";
            return 'n';
        }
        if (!savedGame.empty() && !chance.oneIn(secondThoughts)) return 'r';
        ++lives;
        savedGame.clear();
        creationKeys += bot.newCharacter();
        fortune.beginLife();
        return 'n';
    }

    int keyAtTurn() {
        ++turns;
        keysSinceTurn = 0;
        lowestDepth = std::min(lowestDepth, playerLevel.z);
        checkAtTurn();
        if (!savedGame.empty()) checkRestoredGame();
        audit();
        if (fortune.intervene()) {
            lastCensus.reset();
            return Key::escape;
        }

        const int key = keys < keysPerSeed ? bot.command() : 'Q';
        if (key != 'Q') return key;
        if (thePlayer->getTarget(rel_mount)) return '>'; // it might bolt between the key and the save
        describeGame(terminal, savedGame);
        return key;
    }

    void checkRestoredGame() {
        ++restores;
        std::string restoredGame;
        describeGame(terminal, restoredGame);
        requireSameGame(savedGame, restoredGame);
        savedGame.clear();
    }

    // Two turns in a row now and then, to see what one command does to the sums.
    void audit() {
        const std::optional<Census> before = std::exchange(lastCensus, {});
        if (!before && !chance.oneIn(turnsPerAudit)) return;
        const Census census = auditWorld(terminal);
        if (!before) {
            lastCensus = census;
        } else if (census.levels == before->levels) {
            require(census.coins == before->coins, "money changes hands, and no more");
            require(census.rounds <= before->rounds, "rounds do not come from nowhere");
        }
    }

    void tellWhereItStands() const {
        std::fprintf(stderr, "Seed %u, key %d. The screen:\n%s", seed, keys, terminal.text().c_str());
    }

    static inline const Marathon* inProgress = nullptr;

    MemoryTerminal& terminal;
    const std::uint32_t seed;
    Chance chance;
    Bot bot{terminal, chance};
    Fortune fortune{chance};

    bool hasChosenGame = false;
    std::string creationKeys;
    const void* turnFrame = nullptr;
    std::string savedGame; // empty unless a save waits to be restored
    std::optional<Census> lastCensus;
    int keysSinceTurn = 0;

    int keys = 0;
    int turns = 0;
    int lives = 0;
    int restores = 0;
    int lowestDepth = 0;
};

class LongPlay : public GameTest, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(LongPlay, KeepsEveryInvariant) {
    Marathon(terminal, GetParam()).run();
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, testing::Range(1u, 13u), testing::PrintToStringParamName());

using LongPlayByHand = GameTest;

TEST_F(LongPlayByHand, DISABLED_AnySeed) {
    Marathon(terminal, testing::UnitTest::GetInstance()->random_seed()).run();
}

} // namespace
