/*
 * Carries a thing through the air square by square, with an actor that holds the plotted path.
 * launchFlight() clears the thing's stack flag and schedules the first turn. On each turn
 * advance() moves it one step, after which the flight either asks for another turn at once or ends
 * in land(). Living flights are kept in a shared list, through which landAllFlights() ends them
 * early.
 */
#include "creatures/flight_path.h"

#include "objects/event.h"
#include "screen/screen.h"
#include "world/map.h"

namespace {

List<FlightPath*> flights; // all that exist

} // namespace

FlightPath::FlightPath(const ActorInit& init, Point3d start, Point delta)
    : Actor(init), path(start, start + Point3d(delta, 0)) {
    path.plot();
    path.first();
    flights.add(this);
}

FlightPath::~FlightPath() {
    flights.erase(this);
}

bool FlightPath::perform(Message message, Target other) {
    if (message != msg_turn) return Actor::perform(message, other);
    if (advance()) {
        scheduleTurn(handle(), atOnce);
    } else {
        land();
    }
    return true;
}

// Since its last step the thing may have been eaten, picked up, or brought down by another flight and merged.
bool FlightPath::isAirborne() const {
    const Target place = subject ? subject->parent() : Target{};
    return place && place->istype(tg_tile) && subject->getVal(val_notStacking);
}

// True while the flight goes on.
bool FlightPath::advance() {
    if (subject && isSubjectHeld()) {
        reportStuck();
        return false;
    }
    const Point3d location = path.current();
    if (!isAirborne() || !limits.contains(location) || !Map::loadedLevelAt(location)) return false;

    const Target square = Map::getTile(location);
    if (!square->canPerform(msg_take, subject)) {
        // A square that refuses the thing is struck instead, or the first of its contents if it
        // has any, and the flight ends.
        subject->perform(msg_fight, square->contents().isEmpty() ? square : square->contents().front());
        return false;
    }

    {
        const RefreshPause pause;
        square->perform(msg_take, subject);
    }
    if (subject->getVal(val_visible)) refreshScreen();
    return path.next();
}

void FlightPath::land() {
    // Emptying subject first makes a second landing do nothing.
    const Target thing = std::exchange(subject, {});
    if (!thing) return;
    thing->act(msg_setStackFlag);
    if (thing->parent()) thing->act(msg_reinsert);
}

Target launchFlight(const ActorInit& init, Point3d start, Point delta) {
    init.subject->act(msg_clearStackFlag);
    Target flight = make<FlightPath>(init, start, delta);
    scheduleTurn(flight, init.delay);
    return flight;
}

void landAllFlights() {
    for (FlightPath* flight : flights) {
        // Keeps the flight in existence until land() has run, even if msg_die releases other
        // references.
        const Target keptAlive = flight->handle();
        flight->act(msg_die);
        flight->land();
    }
}
