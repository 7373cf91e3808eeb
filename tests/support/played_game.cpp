/*
 * Runs a game on a thread of its own and lets a test play it key by key. Two semaphores pass the
 * turn: gameWaits tells the test that the game wants a key or is over, and keyGiven tells the game
 * that nextKey is filled. So one side works while the other sleeps, and the test can read the
 * screen between keys.
 */
#include "support/played_game.h"

#include <ctime>

#include "core/assertion.h"
#include "creatures/character_class.h"

namespace {

constexpr int mostTriesToQuit = 100;

void appendWords(std::string& text, const std::string& more) {
    if (!text.empty() && !more.empty()) text += ' ';
    text += more;
}

// Counts processor time, so a thread that sleeps in a wait adds nothing.
std::chrono::nanoseconds timeOfThisThread() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

std::string creationKeys(char classKey) {
    std::string keys = std::string("Ike\rm") + classKey;
    for (const CharacterClass& row : classTable) {
        if (row.key == classKey && row.reliesOnIncompleteSkills()) keys += 'y';
    }
    return keys + ' ';
}

PlayedGame::PlayedGame(MemoryTerminal& terminal, void (*sequence)()) : terminal(terminal) {
    // Has to be in place before the thread starts, or the first wait would find no key.
    terminal.keySource = [this] { return awaitKey(); };
    thread = std::thread([this, sequence] {
        sequence();
        // Set before the release, so that the test sees it as soon as it wakes.
        over = true;
        gameWaits.release();
    });
    gameWaits.acquire();
}

PlayedGame::~PlayedGame() {
    for (int tries = 0; !over; ++tries) {
        if (tries == mostTriesToQuit) fatal(("The game will not end. The screen:\n" + terminal.text()).c_str());
        for (const int key :
             {Key::escape, Key::escape, Key::escape, int{'Q'}, Key::space, Key::backspace, Key::enter}) {
            // Any of these keys may end the game, and press must not be called after that.
            if (!over) press(key);
        }
    }
    thread.join();
    // The source captured this object, so it must not outlive it.
    terminal.keySource = nullptr;
}

void PlayedGame::press(int key) {
    ASSERT(!over);
    nextKey = key;
    keyGiven.release();
    gameWaits.acquire();
}

std::string PlayedGame::readMessages() {
    std::string text;
    while (true) {
        appendWords(text, terminal.row(1));
        appendWords(text, terminal.row(2));
        // Goes on page by page until no prompt for more is left.
        if (over || !terminal.shows("--more--")) return text;
        press(Key::space);
    }
}

int PlayedGame::awaitKey() {
    // A wait on that thread could not end, since the key would have to come from the very thread
    // that sleeps.
    if (std::this_thread::get_id() == player) fatal("What was staged from outside the game waits for a key.");
    ASSERT(!refreshesSuspended());
    // Taken before the turn passes, so while the game waits, the difference from workingSince is
    // the time it spent on the last key.
    waitingSince = timeOfThisThread();
    gameWaits.release();
    keyGiven.acquire();
    workingSince = timeOfThisThread();
    return nextKey;
}
