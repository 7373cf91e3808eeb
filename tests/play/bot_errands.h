// What the bot sets out to do. Random keys alone go nowhere, so most of its keys serve one of these purposes.
#pragma once

#include <array>

#include "core/point.h"

// Where an errand is done.
enum class Site {
    here,
    on,       // a square that it wants
    beside,   // next to one
    unknown,  // wherever the bot has been least
    town,     // the nearest in which the bot has not been
    edge,     // of the world
    homeTown, // where the way into the sewers is
};

struct Errand {
    const char* name;
    int weight;
    Site site;
    bool (*wants)(Point3d location);

    // The keys for when the bot is there, with "|" between alternatives. "*" stands for the direction of the wanted
    // square, "%" for any direction, "+" for some way down a menu, and "&" for any key. Whatever they leave open is
    // answered at random.
    const char* deeds;

    const char* sequel = nullptr; // the name of the errand that usually follows
};

inline constexpr int errandCount = 28;
extern const std::array<Errand, errandCount> errands;

const Errand& errandNamed(const char* name);
