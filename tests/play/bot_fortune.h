// What happens to some of the bot's characters between two turns, so that they live to see what a beginner never does.
// This is staging, as in any other test: the bot itself only presses keys.
#pragma once

#include "play/bot_chance.h"

class Fortune {
public:
    explicit Fortune(Chance& chance) : chance(chance) {}

    // Decides what the next character will be granted, if anything.
    void beginLife();

    // At the player's turn. When it answers true the world has changed, and the turn in hand should be let go.
    bool intervene();

private:
    void grantHeadStart();
    void carryAway();
    void sendCompany();

    Chance& chance;
    bool isNewborn = false;
    bool getsGifts = false;
    bool getsCompany = false;
    bool isLedDown = false;
    int guardedTurns = 0; // for which its wounds close at once
};
