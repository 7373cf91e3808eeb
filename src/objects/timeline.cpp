/*
 * Holds the clock and the sorted queue of events, and plays the game by running the earliest event
 * again and again. Events may schedule or cancel others while they run. Saving writes the time, a
 * count and then the events, and loading reads them back in that order.
 */
#include "objects/timeline.h"

#include <algorithm>

#include "core/save_files.h"
#include "objects/game_state.h"
#include "objects/player_handle.h"
#include "objects/seams.h"
#include "screen/screen.h"

namespace {

constexpr GameTime startTime = 10;
constexpr Point clockPosition{60, 25};
constexpr const char* timelineFile = "timeline.dat";
constexpr int bytesPerEvent = 16;

GameTime now = startTime;
Sorted<ev_Handle> queue;

void drawStatusClock() {
    // There may be no player yet; then, as for one who cannot tell the time, only the phase of the
    // day is shown.
    const bool knowsTheTime = thePlayer && thePlayer->canAct(msg_tellsTime);
    const String text = dateString(now) + "  " + (knowsTheTime ? clockString(now) : phaseWord(dayPhase(now)));

    const RefreshPause pause;
    moveCursor(clockPosition);
    writeString(text, Colour::grey);
    clearToEol();
}

std::unique_ptr<Event> loadEvent(Reader& in) {
    // saveTimeline() writes the kind ahead of the event's own data, so it has to be read first to
    // choose the constructor.
    const auto kind = static_cast<Event::Kind>(in.int32());
    if (kind == Event::Kind::action) return std::make_unique<ActionEvent>(in);
    in.require(kind == Event::Kind::skillLevel, "kind of event");
    return std::make_unique<SkillLevelEvent>(in);
}

} // namespace

GameTime currentTime() {
    return now;
}

void resetTime() {
    now = startTime;
}

void addEvent(ev_Handle event) {
    queue.add(std::move(event));
}

const List<ev_Handle>& pendingEvents() {
    return queue;
}

void clearTimeline() {
    queue.clear();
}

// Removes every match and returns the due time of the last one visited, or 0 when nothing matched.
GameTime unscheduleAction(const Target& target, Message message) {
    GameTime lastDue = 0;
    queue.eraseIf([&](const ev_Handle& event) {
        if (!event->matches(target, message)) return false;
        lastDue = event->time;
        return true;
    });
    return lastDue;
}

bool isActionScheduled(const Target& target, Message message) {
    return std::ranges::any_of(queue, [&](const ev_Handle& event) { return event->matches(target, message); });
}

void runNextEvent() {
    // The queue must not be empty. The event leaves it before it runs, so it no longer counts as
    // scheduled while it performs, and may safely be scheduled anew.
    const ev_Handle event = queue.removeFirst();
    now = std::max(now, event->time); // the clock never goes back: what was due earlier happens now
    drawStatusClock();
    event->perform();
}

void runTimeline() {
    std::optional<DayPhase> knownPhase; // the first phase of a game is not news
    while (!queue.isEmpty()) {
        // The clock moves here, ahead of runNextEvent(), so that a new phase is reported before
        // the event runs. Only the phase arrived at counts: going from 5:59 to an event at noon
        // reports day and never dawn.
        if (queue.front()->time > now) {
            now = queue.front()->time;
            const DayPhase phase = dayPhase(now);
            if (knownPhase && phase != *knownPhase) objectSeams.reportDayPhase(phase);
            knownPhase = phase;
        }
        runNextEvent();
        // Events still pending when the game stops stay in the queue.
        if (gameState != GameState::running) return;
    }
}

void saveTimeline() {
    const FileSession session;
    Writer out;
    out.uint32(now);
    out.int32(queue.numData());
    for (const ev_Handle& event : queue) {
        out.enumerator(event->getKind());
        event->save(out);
    }
    writeSaveFile(savePath(timelineFile), out);
    clearTimeline();
}

void loadTimeline() {
    const FileSession session;
    Reader in = readSaveFile(savePath(timelineFile));
    now = loadGameTime(in);
    // Adds to whatever the queue already holds; a caller that wants only the saved events must
    // empty it first.
    for (int left = in.count(bytesPerEvent); left > 0; --left) addEvent(ev_Handle(loadEvent(in)));
}
