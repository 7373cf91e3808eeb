// What this floor needs of the higher ones. game/seams.cpp plugs them in.
#pragma once

class Level;
struct Req;

struct WorldSeams {
    // Fills a new level: its ground, the requirements on its handle (which it takes off), and its monsters.
    void (*buildLevel)(Level& level) = nullptr;

    // For stairs and things that are required of a level after it was built.
    void (*applyRequirement)(Req& requirement, Level& level) = nullptr;
};

inline WorldSeams worldSeams;
