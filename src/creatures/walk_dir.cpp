/*
 * Repeats a step on each turn until one fails or the surroundings change. takeTurn books the next
 * turn, then calls step, which may bend the heading, moves the walker by letting the square take
 * it, and looks ahead. The heading lives in dirSet, which both step and lookAhead may change for
 * the turns to come. A false result anywhere along this path takes the walk out of its actor.
 */
#include "creatures/walk_dir.h"

#include "objects/event.h"
#include "screen/options.h"
#include "world/map.h"

namespace {

Point3d shifted(Point3d location, Point delta) {
    return location + Point3d(delta, 0);
}

Point leftOf(Point delta) {
    // A quarter turn: (1, 0) becomes (0, -1), and rightOf gives (0, 1).
    return {delta.y, -delta.x};
}

Point rightOf(Point delta) {
    return {-delta.y, delta.x};
}

// The neighbour among the eight directions, on that side.
Point veer(Point delta, Point side) {
    // From (1, 0) with side (0, -1) this is the diagonal (1, -1). From a diagonal the sum can be
    // two squares long, such as (0, -2), and the way through directionOf makes it a single step
    // again.
    return deltaOf(directionOf(delta + side));
}

bool isOpen(Point3d location) {
    return limits.contains(location) && Map::getTile(location)->getVal(val_passable);
}

bool isWall(Point3d location) {
    // A place outside the limits is neither open nor wall.
    return limits.contains(location) && !isOpen(location);
}

int openSides(Point3d location, Point delta) {
    return isOpen(shifted(location, leftOf(delta))) + isOpen(shifted(location, rightOf(delta)));
}

} // namespace

WalkDir::WalkDir(ObjectReader& in) : Actor(in) {
    in.require(!subject.isNull(), "walk without a walker");
    dirSet.load(in);
}

void WalkDir::save(Writer& out) const {
    Actor::save(out);
    dirSet.save(out);
}

bool WalkDir::perform(Message message, Target other) {
    switch (message) {
    case msg_actNow: detach(); return true;
    case msg_turn: return takeTurn();
    default: return Actor::perform(message, other);
    }
}

bool WalkDir::takeTurn() {
    const Target walkersActor = parent();
    ASSERT(walkersActor);
    // Booked before the step, so a step that fails and ends the walk still takes its time.
    scheduleTurn(walkersActor, timeTaken(subject));
    if (!step(dirSet.offset())) detach();
    return true;
}

bool WalkDir::step(Point delta) {
    // With a walkLimit of 3, three calls get past this and the fourth ends the walk.
    if (steps++ >= userSettings.walkLimit) return false;
    if (isSubjectHeld()) {
        reportStuck();
        return false;
    }

    const Point3d here = subject->getLocation();
    const Point heading = roundTheBend(here, delta);
    const Point3d there = shifted(here, heading);
    if (heading != delta) dirSet = {directionOf(heading)};
    if (!accepts(there)) return false;

    const Target square = Map::getTile(there);
    // Read before the walker arrives, since afterwards the walker itself is on the square. On a
    // square that was not bare the walk ends, but only after the step.
    const bool wasBare = square->getVal(val_walkThrough);
    square->perform(msg_take, subject);
    return wasBare && lookAhead(there, heading);
}

bool WalkDir::accepts(Point3d location) const {
    return limits.contains(location) && Map::getTile(location)->canPerform(msg_take, subject);
}

bool WalkDir::refuses(Point3d location) const {
    return limits.contains(location) && !accepts(location);
}

// Walled in ahead and on both sides, it takes the one way on, if there is just one.
Point WalkDir::roundTheBend(Point3d here, Point delta) const {
    for (const Point way : {delta, leftOf(delta), rightOf(delta)}) {
        // A place outside the limits is not refused, so at the edge of the world the heading stays
        // as it is.
        if (!refuses(shifted(here, way))) return delta;
    }
    const Point left = veer(delta, leftOf(delta));
    const Point right = veer(delta, rightOf(delta));
    const bool leftIsFree = accepts(shifted(here, left));
    // With both diagonals free, or neither, there is no single way on; the old heading is kept and
    // step finds it refused.
    if (leftIsFree == accepts(shifted(here, right))) return delta;
    return leftIsFree ? left : right;
}

// Follows a corridor that is about to turn. False where the way opens up.
bool WalkDir::lookAhead(Point3d here, Point delta) {
    const Point3d next = shifted(here, delta);
    const int openHere = isOpen(next) + openSides(here, delta);
    const int openNext = (isOpen(next) && isOpen(shifted(next, delta))) + openSides(next, delta);

    // In a corridor with the heading (1, 0), if the only way out of the next square is on its (0,
    // -1) side, the heading becomes (1, -1) and cuts the corner.
    if (openNext == 1 && isWall(shifted(here, leftOf(delta))) && isWall(shifted(here, rightOf(delta)))) {
        for (const Point side : {leftOf(delta), rightOf(delta)}) {
            if (isOpen(shifted(next, side))) dirSet = {directionOf(delta + side)};
        }
    }
    // A straight corridor counts 1 and 1 and the walk goes on; at the mouth of a room it may be 1
    // and 3, and it stops. With nothing open around this square, the next step decides.
    return openNext <= openHere || openHere == 0;
}

Target newWalkDir(const ActorInit& init, DirSet direction) {
    return make<WalkDir>(init, direction);
}
