/*
 * Sets up and clears away the global state of the game around each test, and offers ways to read
 * messages, pass game time and reload objects. The constructor fixes the seed and plugs the seams;
 * the destructor frees the objects and then resets names, serial numbers, time and flags. The
 * terminal and the directory are members, so they are still there while that happens.
 */
#include "support/game_test.h"

#include "core/name.h"
#include "core/random.h"
#include "game/seams.h"
#include "generation/plans_file.h"
#include "generation/world_registry.h"
#include "items/identifiable.h"
#include "objects/catalogue.h"
#include "objects/game_state.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/player_handle.h"
#include "objects/timeline.h"
#include "world/map.h"

namespace {

constexpr std::uint32_t testSeed = 1;

// Marks the end of a stretch of game time.
class Alarm : public Event {
public:
    // Keeps a reference, so the flag has to live until the event has run or been dropped.
    Alarm(int delay, bool& rung) : Event(delay), rung(rung) {}
    Kind getKind() const override { return Kind::action; }
    bool perform() override { return rung = true; }

private:
    bool& rung;
};

} // namespace

GameTest::GameTest() {
    seedRandom(testSeed);
    plugSeams();
}

GameTest::~GameTest() {
    freeAllObjects();
    WorldRegistry::reset();
    clearFeatureFile();
    Name::clearAll();
    resetSerialCounter();
    resetTime();
    playerLevel = {};
    knownKinds = {};
    gameState = GameState::running;
    tearingDown = false;
    restoring = false;
}

std::string GameTest::takeMessages() {
    std::string joined;
    for (const String& message : pendingMessages()) {
        if (!joined.empty()) joined += "  ";
        joined += message.view();
    }
    clearMessages();
    clearGrammar();
    return joined;
}

void GameTest::runFor(int seconds) {
    // From time 100, runFor(10) ends at 110. The alarm moves the clock there even if nothing else
    // is due, and events for 110 that are queued behind it still run, while one for 111 stays.
    const GameTime end = currentTime() + seconds;
    bool rung = false;
    addEvent(ev_Handle(std::make_unique<Alarm>(seconds, rung)));
    while (!rung || (!pendingEvents().isEmpty() && pendingEvents().front()->time <= end)) runNextEvent();
}

Target GameTest::throughTheSwapFiles(Target object) {
    Writer reference;
    // The reference has to be written first, since the object cannot be reached once the store is
    // closed. Its bytes are held by the writer and survive that.
    object.save(reference);
    freeAllObjects();
    Reader in("the reference", reference.bytes());
    return Target::load(in);
}

void GameTest::freeAllObjects() {
    clearTimeline();
    resetMessages();
    clearGrammar();
    Map::clear();
    closeObjectStore();
    thePlayer = {};
}

void PrintTo(const Target& target, std::ostream* out) {
    *out << (target ? target->getLabel().c_str() : "no object");
}
