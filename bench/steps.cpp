// What one key costs, from the key to the finished picture, the creatures' turns included.
// An iteration is a walk in a world of its own; the counters are over the steps of all of them, in seconds.
#include <benchmark/benchmark.h>

#include "objects/player_handle.h"
#include "traveller.h"
#include "world/map.h"

namespace {

constexpr int worlds = 20;
constexpr int stepsPerWorld = 1000;
constexpr int restsPerWorld = 100;
constexpr int stepsCompared = 300;

// Answers the squares to which the walk is to keep.
using Journey = Rectangle (*)(Traveller&);

Rectangle inTheWilds(Traveller&) {
    return limits;
}

// Of the levels that have not been built, only towns have a handle.
Rectangle inATown(Traveller& traveller) {
    for (const Point cell : mapLimits.points()) {
        if (!Map::hasLevel({cell, 0}) || Map::loadedLevelAt(Map::cellOrigin({cell, 0}))) continue;
        traveller.carryTo({cell, 0});
        break;
    }
    return Map::cellArea(playerLevel);
}

Rectangle inTheSewers(Traveller& traveller) {
    traveller.carryTo(playerLevel + Point3d(0, 0, -1));
    return limits;
}

void report(benchmark::State& state, const KeyCosts& costs) {
    state.counters["median"] = costs.seconds.median();
    state.counters["p99"] = costs.seconds.percentile(99);
    state.counters["worst"] = costs.seconds.largest();
    state.counters["flushes"] = costs.flushes.median();
    state.counters["mostFlushes"] = costs.flushes.largest();
    state.counters["cells"] = costs.cells.median();
}

void step(benchmark::State& state, Journey journey) {
    KeyCosts costs;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        Traveller traveller(++seed);
        traveller.walk(stepsPerWorld, journey(traveller), costs);
    }
    report(state, costs);
}

void rest(benchmark::State& state, Journey journey) {
    KeyCosts costs;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        Traveller traveller(++seed);
        journey(traveller);
        traveller.rest(restsPerWorld, costs);
    }
    report(state, costs);
}

// To and fro over the whole surface, so that every level of it has been built and left.
void crossTheWorld(Traveller& traveller) {
    for (int row = 0; row < map_height; ++row) {
        traveller.carryTo({0, row, 0});
        traveller.carryTo({map_width - 1, row, 0});
    }
}

// Both walks are around the start, for what a step costs depends most on the country.
void stepAfterCrossingTheWorld(benchmark::State& state) {
    KeyCosts before;
    KeyCosts after;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        Traveller traveller(++seed);
        const Point3d start = playerLevel;
        const Rectangle grounds = Map::cellArea(start).inset(-level_width);
        traveller.walk(stepsCompared, grounds, before);
        crossTheWorld(traveller);
        traveller.carryTo(start);
        traveller.walk(stepsCompared, grounds, after);
    }
    state.counters["before"] = before.seconds.median();
    state.counters["after"] = after.seconds.median();
    state.counters["ratio"] = after.seconds.median() / before.seconds.median();
}

void overSeveralWorlds(benchmark::internal::Benchmark* run) {
    run->Iterations(worlds)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(step, wilds, inTheWilds)->Apply(overSeveralWorlds);
BENCHMARK_CAPTURE(step, town, inATown)->Apply(overSeveralWorlds);
BENCHMARK_CAPTURE(step, sewers, inTheSewers)->Apply(overSeveralWorlds);
BENCHMARK_CAPTURE(rest, town, inATown)->Apply(overSeveralWorlds);
BENCHMARK(stepAfterCrossingTheWorld)->Apply(overSeveralWorlds)->Iterations(worlds / 2);

} // namespace
