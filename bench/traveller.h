// A new game on the in-memory terminal, whose player walks by the keys or is carried about, and is healed as he goes.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "core/directions.h"
#include "samples.h"
#include "support/played_game.h"
#include "support/temporary_directory.h"

// One sample of each for every key that was measured.
struct KeyCosts {
    Samples seconds; // of processor time
    Samples flushes;
    Samples cells;
};

class Traveller {
public:
    explicit Traveller(std::uint32_t seed);

    // Goes straight on until something is in the way or the whim takes him, and stays within these squares.
    // Both end early if the player dies.
    void walk(int steps, Rectangle grounds, KeyCosts& costs);
    void rest(int times, KeyCosts& costs);

    // To a free square of that map cell, by way of those between. No time passes.
    void carryTo(Point3d cell);

private:
    void press(int key, KeyCosts& costs);
    void chooseHeading(Rectangle grounds);
    void setDownIn(Point3d cell);

    TemporaryDirectory directory;
    MemoryTerminal terminal;
    std::optional<PlayedGame> game;
    std::minstd_rand whim; // not the game's generator, whose draws are the game's alone
    Direction heading = Direction::east;
};
