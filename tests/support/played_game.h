// A whole game that is played from outside, key by key. It needs no test fixture.
//
// The game has a thread of its own, only so that it can stand waiting for a key while the caller looks at the screen or
// changes the world. The two never run at the same time.
#pragma once

#include <chrono>
#include <semaphore>
#include <string>
#include <thread>

#include "support/memory_terminal.h"

// What takes a new game through character creation and the welcome. A class is given by its letter in the menu.
std::string creationKeys(char classKey);

class PlayedGame {
public:
    // Starts newGame or restoreGame, and returns when it waits for its first key.
    PlayedGame(MemoryTerminal& terminal, void (*sequence)());
    PlayedGame(const PlayedGame&) = delete;
    ~PlayedGame(); // backs out of whatever is open, and saves and quits

    // Returns when the game waits for the next key, or is over.
    void press(int key);

    // Gets past each "--more--", and answers all that the message rows have shown, as one line.
    std::string readMessages();

    bool isOver() const { return over; }

    // The processor time that the game spent between the last key and its wait for the next.
    std::chrono::nanoseconds costOfLastKey() const { return waitingSince - workingSince; }

private:
    int awaitKey();

    MemoryTerminal& terminal;
    std::binary_semaphore keyGiven{0};
    std::binary_semaphore gameWaits{0};
    int nextKey = 0;
    bool over = false;
    std::chrono::nanoseconds workingSince{};
    std::chrono::nanoseconds waitingSince{};
    const std::thread::id player = std::this_thread::get_id();
    std::thread thread;
};
