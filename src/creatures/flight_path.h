// FlightPath, the actor that carries a thrown or knocked thing along a straight line until it lands or strikes.
#pragma once

#include "creatures/actor.h"
#include "world/path.h"

// A flight is over within the moment in which it began, and cannot be loaded.
class FlightPath final : public Actor {
public:
    FlightPath(const ActorInit& init, Point3d start, Point delta);
    ~FlightPath() override;

    TypeTag gettype() const override { return tg_flightpath; }
    bool istype(TypeTag tag) const override { return tag == tg_flightpath || Actor::istype(tag); }
    bool perform(Message message, Target other) override;

private:
    friend void landAllFlights();

    bool isAirborne() const;
    bool advance();
    void land();

    Path path; // its cursor is on the square that the thing enters next
};

// The record's subject, which lies at `start`, flies to start + delta.
Target launchFlight(const ActorInit& init, Point3d start, Point delta);

// Whatever still flies comes down where it is. For the end of a game, before the map and the timeline are saved.
void landAllFlights();
