// What the field of view costs, which every step of the player pays.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "support/flat_world.h"
#include "support/memory_terminal.h"
#include "support/temporary_directory.h"

namespace {

// The arguments are the range of sight and how many squares in a hundred are trees.
void fieldOfView(benchmark::State& state) {
    const TemporaryDirectory directory;
    const MemoryTerminal terminal;
    const FlatWorld world;
    seedRandom(1);
    for (const Point square : Rectangle(-20, -14, 39, 27).points()) {
        if (randInt(100) < state.range(1)) world.laySquare('T', world.at(square.x, square.y));
    }

    world.lookFrom(world.at(10, 7), static_cast<int>(state.range(0)));
    const Target viewers[] = {world.tile(10, 7), world.tile(11, 7)};
    int step = 0;
    for (auto _ : state) Map::computeFieldOfView(viewers[++step % 2]);
    Map::clear();
}

BENCHMARK(fieldOfView)->Args({10, 0})->Args({20, 0})->Args({10, 30})->Unit(benchmark::kMicrosecond);

} // namespace
