// A player that never tires. It sees the world, and acts on it through keys alone.
#pragma once

#include <string>
#include <vector>

#include "play/bot_chance.h"
#include "play/bot_errands.h"
#include "rules/world_size.h"
#include "support/memory_terminal.h"

// It holds as many blocks of memory at any time as when it was made, so it can live through a count of allocations.
class Bot {
public:
    // Each bot has a temperament of its own: some errands are dear to it, and others it hardly ever runs.
    Bot(const MemoryTerminal& terminal, Chance& chance);

    // What takes a new game through character creation and the welcome.
    std::string newCharacter();

    // The key for the player's turn, and for whatever else the game waits in: a menu, a question, the target cursor.
    int command();
    int answer();

private:
    static constexpr int errandPatience = 150; // in turns
    static constexpr int journeyPatience = 1200;

    // bot.cpp
    void decide();
    bool defendItself();
    bool tendItself();
    void takeUp(const Errand& next);
    bool pursueErrand();
    bool isAtSite() const;
    bool planRoute();
    void stepTo(Point3d location);
    Point3d destinationOf(Site site);
    std::uint8_t& visitsTo(Point3d location);

    // bot_keys.cpp
    void intend(std::string_view deeds, Point3d toward = {});
    int nextIntended();
    int keyToward(Point3d location);
    int anyKey();
    int carriedLetter();

    const MemoryTerminal& terminal;
    Chance& chance;
    std::array<int, errandCount> fondness{};

    const Errand* errand = nullptr;
    int patience = 0;
    Point3d destination; // of a journey
    std::vector<Point3d> route;
    std::vector<int> intended;                          // the keys to come, the next one last
    int answersGiven = 0;                               // since the last command
    std::uint8_t visits[2][map_width][map_height] = {}; // at even and at odd depths
};
