// Brain, the actor of every creature but the player: it hunts what it notices, and wanders otherwise.
#pragma once

#include "creatures/actor.h"

class Brain final : public Actor {
public:
    explicit Brain(const ActorInit& init) : Actor(init) {}
    explicit Brain(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_brain; }
    bool istype(TypeTag tag) const override { return tag == tg_brain || Actor::istype(tag); }
    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;

    // Moves the subject by delta, or bumps into what stands there, or goes round it; then waits for the next turn.
    bool step(Point delta);

private:
    bool turnOn(const Target& creature);
    bool takeTurn();
    std::optional<Point> followGoal();
    std::optional<Point> lookForPrey();
    void eatGoal();
    void wander();
    bool mayWanderTo(Point3d location) const;
    void struggle();
    void advance(Point delta);
    bool enterOrBump(Point3d location);
    void awaitNextTurn();

    Target goal; // a dead one stays until it is eaten or another is found
    Point3d lastSeen = OFF_MAP;
};

// Makes a brain the controller of the record's subject, a creature, and schedules its first turn.
Target giveBrain(const ActorInit& init);
