// The real program on a pseudo-terminal, curses and system calls included, as Linux accounts for it in /proc.
// An iteration is one run, in whatever world the clock gives it. Times are in seconds.
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <random>

#include "core/assertion.h"
#include "samples.h"
#include "support/played_game.h"
#include "support/pseudo_terminal.h"
#include "support/temporary_directory.h"

namespace {

constexpr int runs = 20;
constexpr int stepsPerRun = 150;
constexpr int bytesPerKibibyte = 1024;
constexpr std::string_view stepKeys = "ykuhlbjn";

// Its figures come from outside the measured process: its processor clock, its files under /proc
// and the output the terminal has collected. The program needs no support for being measured.
class RunningGame {
public:
    // Returns at the first turn.
    RunningGame() {
        ASSERT(terminal.waitFor("New Game"));
        terminal.type("n" + creationKeys('g'));
        ASSERT(terminal.waitFor("to view the territory map."));
    }

    // Returns when the program has read the key and sleeps again.
    void press(char key) {
        // The count must be taken before the key is sent. Taken after, it might already include
        // the read of this key, and the wait would be for another read that does not come.
        const long readsBefore = std::stol(account("io", "syscr:"));
        terminal.type({&key, 1});
        // Neither test is enough alone. Just after the key is sent the program may still be asleep
        // from before, and once it has read the key it may still be working out the turn.
        ASSERT(terminal.waitUntil([&] { return std::stol(account("io", "syscr:")) > readsBefore && sleeps(); }));
    }

    void getPastMessages() {
        while (terminal.shows("--more--")) press(' ');
    }

    // User and system time of the other process together. Its sleep between keys adds nothing, so
    // the polling in press does not inflate the difference between two readings.
    std::chrono::nanoseconds processorTime() const {
        clockid_t clock{};
        timespec time{};
        ASSERT(clock_getcpuclockid(terminal.processId(), &clock) == 0 && clock_gettime(clock, &time) == 0);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    bool isOver() const { return terminal.shows("New Game"); }
    Point cursor() const { return terminal.picture().cursor(); }
    long writes() const { return std::stol(account("io", "syscw:")); }
    long bytesShown() const { return std::ssize(terminal.output()); }
    // The kernel gives this peak in units of 1024 bytes: 5000 becomes 5120000.
    long peakResidentBytes() const { return std::stol(account("status", "VmHWM:")) * bytesPerKibibyte; }

private:
    bool sleeps() const { return account("status", "State:") == "S"; }

    // The word after the label.
    std::string account(const char* file, std::string_view label) const {
        std::ifstream in("/proc/" + std::to_string(terminal.processId()) + "/" + file);
        std::string word;
        // Goes word by word, so "State: S (sleeping)" yields "S" and "VmHWM: 5000 kB" yields
        // "5000". If the label is not there, the loop runs to the end of the file and the
        // assertion below ends the benchmark.
        while (in >> word && word != label) {
        }
        ASSERT(in >> word);
        return word;
    }

    // Declared before the terminal, so it exists before the terminal is made and is destroyed
    // after it.
    TemporaryDirectory directory;
    PseudoTerminal terminal;
};

void realStart(benchmark::State& state) {
    Samples elapsed;
    Samples processor;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const RunningGame game;
        elapsed.add(std::chrono::steady_clock::now() - start);
        // No earlier reading is subtracted, because the clock of a process counts from its own
        // beginning.
        processor.add(game.processorTime());
    }
    state.counters["elapsed"] = elapsed.median();
    state.counters["processor"] = processor.median();
}

// The player goes straight on until he is stopped. A key that did not move him is not counted as a step.
void realSteps(benchmark::State& state) {
    Samples seconds;
    Samples writes;
    Samples bytes;
    Samples peaks;
    // Made once for all the runs with the default seed, so the draws go on from run to run instead
    // of repeating.
    std::minstd_rand whim;
    for (auto _ : state) {
        RunningGame game;
        char heading = stepKeys.front();
        // A run ends after 150 steps or 600 keys, whichever comes first, so a player who is shut
        // in cannot keep it going for ever.
        for (int steps = 0, keys = 0; steps < stepsPerRun && keys < 4 * stepsPerRun && !game.isOver(); ++keys) {
            // Dismissed before the readings are taken, so that these extra keys are not charged to
            // the step.
            game.getPastMessages();
            const Point from = game.cursor();
            const long writesBefore = game.writes();
            const long bytesBefore = game.bytesShown();
            const auto timeBefore = game.processorTime();
            game.press(heading);
            // The new heading may by chance be the old one, which costs just one more key.
            if (game.cursor() == from) {
                heading = stepKeys[whim() % stepKeys.size()];
                continue;
            }
            ++steps;
            seconds.add(game.processorTime() - timeBefore);
            writes.add(game.writes() - writesBefore);
            bytes.add(game.bytesShown() - bytesBefore);
        }
        // The peak covers the whole life of the process, so there is one sample for each run and
        // not for each step.
        peaks.add(game.peakResidentBytes());
    }
    state.counters["median"] = seconds.median();
    state.counters["p99"] = seconds.percentile(99);
    state.counters["writes"] = writes.median();
    state.counters["bytes"] = bytes.median();
    state.counters["peakResident"] = {peaks.largest(), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024};
}

BENCHMARK(realStart)->Iterations(runs)->Unit(benchmark::kMillisecond);
BENCHMARK(realSteps)->Iterations(runs)->Unit(benchmark::kMillisecond);

} // namespace
