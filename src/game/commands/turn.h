// What every command works with: who acts and where, and what the command leaves for the end of the turn to do.
#pragma once

#include "objects/event.h"
#include "screen/keys.h"

struct Turn {
    Turn(Target controller, Target player);

    // Adds the time that an effort takes the player at the present speed.
    void spend(int effort = oneTurn) { cost += timeTaken(subject, effort); }

    // Asked afresh each time, since a list goes with its last thing. Walk or copy them, but do not keep them.
    const List<Target>& ground() const { return place->contents(); }
    const List<Target>& pack() const { return subject->contents(); }
    const List<Target>& equipped() const;
    Target primary() const;
    Target secondary() const;
    bool isArmed() const { return primary() || secondary(); }

    const Target actor;
    const Target subject;
    const Target place; // the square that the player is on, even when caught in a trap there

    int key = 0;
    Command command = Command::none;

    Point3d dest;
    bool moveWanted = false; // the end of the turn then moves the player to dest
    int cost = 0;            // in seconds
};
