// What it costs to build a level, which the player pays a few times over on walking into new country.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/random.h"
#include "game/seams.h"
#include "generation/plans_file.h"
#include "generation/world_generation.h"
#include "generation/world_registry.h"
#include "objects/catalogue.h"
#include "objects/messages.h"
#include "objects/timeline.h"
#include "support/memory_terminal.h"
#include "support/temporary_directory.h"
#include "world/map.h"

namespace {

using Cells = std::vector<Point3d>;

// Of the surface, only the start and the towns have a handle when a world is new.
Cells surfaceCells(bool withHandle) {
    Cells cells;
    for (Point cell : mapLimits.points()) {
        if (Map::hasLevel({cell, 0}) == withHandle) cells.emplace_back(cell, 0);
    }
    return cells;
}

Cells wilderness() {
    return surfaceCells(false);
}

Cells towns() {
    return surfaceCells(true);
}

Cells sewers() {
    Map::levelAt(start_point);
    return {WorldRegistry::sewers.pendingCells.begin(), WorldRegistry::sewers.pendingCells.end()};
}

void dropWorld() {
    clearTimeline();
    resetMessages();
    WorldRegistry::reset();
    Map::clear();
    closeObjectStore();
}

// One iteration is one world, and its time is the median over that world's levels of the sort.
void buildLevel(benchmark::State& state, Cells (*cellsToBuild)()) {
    const TemporaryDirectory directory;
    const MemoryTerminal terminal;
    plugSeams();
    loadFeatureFile();
    seedRandom(1);
    for (auto _ : state) {
        Map::generate();
        std::vector<std::chrono::duration<double>> times;
        for (Point3d cell : cellsToBuild()) {
            const auto start = std::chrono::steady_clock::now();
            Map::getLevelHandle(cell).getLevel();
            times.push_back(std::chrono::steady_clock::now() - start);
        }
        std::ranges::sort(times);
        state.SetIterationTime(times[times.size() / 2].count());
        dropWorld();
    }
    clearFeatureFile();
}

void overTwentyWorlds(benchmark::internal::Benchmark* run) {
    run->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(buildLevel, wilderness, wilderness)->Apply(overTwentyWorlds);
BENCHMARK_CAPTURE(buildLevel, town, towns)->Apply(overTwentyWorlds);
BENCHMARK_CAPTURE(buildLevel, sewer, sewers)->Apply(overTwentyWorlds);

} // namespace
