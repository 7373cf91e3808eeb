// WalkDir, the player's repeated walk: a step on each turn, round the bends of corridors, until something turns up.
#pragma once

#include "core/directions.h"
#include "creatures/actor.h"

// It lies in the inventory of the walker's actor, which hands it its turns, and takes itself out when it is over.
class WalkDir final : public Actor {
public:
    WalkDir(const ActorInit& init, DirSet direction) : Actor(init), dirSet(direction) {}
    explicit WalkDir(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_walkdir; }
    bool istype(TypeTag tag) const override { return tag == tg_walkdir || Actor::istype(tag); }
    bool perform(Message message, Target other) override;

    // True while the walk goes on.
    bool step(Point delta);

private:
    bool takeTurn();
    bool accepts(Point3d location) const;
    bool refuses(Point3d location) const;
    Point roundTheBend(Point3d here, Point delta) const;
    bool lookAhead(Point3d here, Point delta);

    DirSet dirSet;
    int steps = 0; // not saved
};

Target newWalkDir(const ActorInit& init, DirSet direction);
