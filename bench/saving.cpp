// What saving and restoring cost. "Time" includes the wait for the disk; "CPU" is the cost beside it.
#include <benchmark/benchmark.h>

#include <optional>

#include "core/random.h"
#include "game/game_sequences.h"
#include "game/seams.h"
#include "objects/game_state.h"
#include "objects/player_handle.h"
#include "support/played_game.h"
#include "support/saved_game.h"
#include "support/temporary_directory.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

constexpr int stepsBeforeSaving = 300;

struct Stage {
    Stage() { plugSeams(); }

    void begin() {
        seedRandom(1);
        gameState = GameState::running;
        game.emplace(terminal, newGame);
        play(creationKeys('g'));
    }

    void play(std::string_view keys) {
        for (const char key : keys) {
            game->press(key);
            game->readMessages();
        }
    }

    // Carried a square at a time, so that no wall holds the player up and no monster gets a blow in.
    void goEast(int steps) {
        for (int step = 0; step < steps; ++step) {
            Map::getTile(thePlayer->getLocation() + Point3d(1, 0, 0))->perform(msg_take, thePlayer);
            play("/\033");
        }
    }

    // Row by row from the top of the map.
    static void visitLevels(int count) {
        for (int level = 0; level < count; ++level) {
            Map::getLevelHandle({level % map_width, level / map_width, 0}).getLevel();
            Map::refreshWindow();
        }
    }

    TemporaryDirectory directory;
    MemoryTerminal terminal;
    std::optional<PlayedGame> game;
};

void saveAfterAWalk(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        putSavedFiles({});
        stage.begin();
        stage.goEast(stepsBeforeSaving);
        state.ResumeTiming();
        stage.game.reset();
    }
}

void restoreAfterAWalk(benchmark::State& state) {
    Stage stage;
    stage.begin();
    stage.goEast(stepsBeforeSaving);
    for (auto _ : state) {
        state.PauseTiming();
        stage.game.reset();
        state.ResumeTiming();
        stage.game.emplace(stage.terminal, restoreGame);
    }
}

// The argument is how many levels were visited before, which these games do not load.
void restoreAndSave(benchmark::State& state) {
    Stage stage;
    stage.begin();
    stage.visitLevels(static_cast<int>(state.range(0)));
    stage.game.reset();
    for (auto _ : state) playThrough(stage.terminal, restoreGame);
}

void measureWholeGames(benchmark::internal::Benchmark* measurement) {
    measurement->Iterations(10)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(saveAfterAWalk)->Apply(measureWholeGames);
BENCHMARK(restoreAfterAWalk)->Apply(measureWholeGames);
BENCHMARK(restoreAndSave)->Arg(0)->Arg(100)->Arg(1600)->Apply(measureWholeGames);

} // namespace
