/*
 * Runs a creature one turn at a time. Each msg_turn first clears the pending turn, then follows a
 * living goal or looks for prey, and ends in a step, a meal or a wander. A turn that moves,
 * struggles, wields or is spent under a rider schedules the next through awaitNextTurn; the paths
 * that do not leave the brain idle. The goal also decides whom the creature treats as hostile, and
 * it outlives its own death so that it can be eaten.
 */
#include "creatures/brain.h"

#include <algorithm>

#include "core/random.h"
#include "creatures/creature.h"
#include "objects/event.h"
#include "world/map.h"
#include "world/path.h"

namespace {

constexpr int mostWanderDraws = 10;
constexpr int mostStepTries = 20;

// A brain never brings a level into memory: the world beyond the loaded ones is out of its reach.
bool isAwakeGround(Point3d location) {
    // The bounds are tested before the level is looked up.
    return location != OFF_MAP && limits.contains(location) && Map::loadedLevelAt(location);
}

bool isWithinReach(Point3d here, Point3d there) {
    return there.z == here.z && isAwakeGround(there);
}

struct Line {
    Point firstStep;
    bool clear;
};

Line lineBetween(Point3d here, Point3d there) {
    Path path(here, there);
    path.plot();
    return {(path.cells().front() - here).toPoint(),
            std::ranges::all_of(path.cells(), isAwakeGround) && path.isClear()};
}

// Along an axis that the step does not use it swerves either way; along one that it does, it gives up.
int swerve(int wanted) {
    if (wanted != 0) return 0;
    return randInt(2) == 0 ? 1 : -1;
}

} // namespace

// Reads in the order that save writes: the actor's data, the goal, the last place seen.
Brain::Brain(ObjectReader& in) : Actor(in), goal(Target::load(in)), lastSeen(loadLocationOrOffMap(in)) {}

void Brain::save(Writer& out) const {
    Actor::save(out);
    goal.save(out);
    out.point3d(lastSeen);
}

bool Brain::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_chat: return other != goal;
    case msg_isHostile: return other == goal;
    default: return Actor::canPerform(message, other);
    }
}

bool Brain::perform(Message message, Target other) {
    switch (message) {
    case msg_actNow: return other && other->istype(tg_creature) && turnOn(other);
    // Talk provokes only a subject that already finds the speaker hostile.
    case msg_chattedTo: return other && subject && subject->canPerform(msg_isHostile, other) && turnOn(other);
    case msg_turn: return takeTurn();
    default: return Actor::perform(message, other);
    }
}

bool Brain::turnOn(const Target& creature) {
    // The first goal wins, and even a dead one blocks a new provocation until it is eaten or
    // replaced.
    if (goal) return false;
    goal = creature;
    lastSeen = creature->getLocation();
    awaitNextTurn(); // it may have been idle
    return true;
}

bool Brain::takeTurn() {
    // scheduleTurn does nothing while a turn is pending, so an old one left here would keep its
    // time and swallow the new delay.
    unscheduleAction(handle(), msg_turn);
    if (!subject || !subject->getVal(val_alive)) {
        subject = {};
        return true;
    }
    const Target place = subject->parent();
    if (!place) {
        subject.swapOut();
        return true;
    }
    // No turn is scheduled here, so the brain rests until msg_wake or a provocation starts it
    // again.
    if (!isAwakeGround(subject->getLocation())) return true;

    const bool hunting = goal && goal->getVal(val_alive);
    const bool ridden = place->getTarget(rel_mount) == subject;
    // Readying a weapon uses up the turn, as does carrying a rider; neither moves the subject by
    // itself.
    if (ridden || (hunting && subject->act(msg_wield))) {
        awaitNextTurn();
        return true;
    }

    // No delta means nothing to go after, a zero one that the subject is already there, and any
    // other is the step to take. After a meal the turn goes on to wander, which schedules the
    // next.
    if (const std::optional<Point> delta = hunting ? followGoal() : lookForPrey()) {
        if (*delta != Point{}) return step(*delta);
        eatGoal();
    }
    wander();
    return true;
}

std::optional<Point> Brain::followGoal() {
    const Point3d here = subject->getLocation();
    const Point3d there = goal->getLocation();
    if (!isWithinReach(here, there)) return std::nullopt;

    const Line line = lineBetween(here, there);
    if (line.clear) lastSeen = there;
    return line.firstStep;
}

// Prey that it notices without a clear line to it is no goal, but draws it a step nearer all the same.
std::optional<Point> Brain::lookForPrey() {
    const Point3d here = subject->getLocation();
    std::optional<Point> delta;
    for (const Target& creature : Map::creatures()) {
        if (!subject->canPerform(msg_isHostile, creature)) continue;
        // Each hostile one is rolled for, even out of reach; the roll asks only the creature, and brings in no level.
        const Point3d there = creature->getLocation();
        // Distance counts along each axis: stealth 5 at 3 columns and 4 rows away makes a
        // difficulty of 12.
        const int difficulty = creature->getSkill(Skill::stealth, withAttribute) + (there - here).abs().sum();
        if (!succeeded(subject->rollCheck(Skill::awareness, difficulty)) || !isWithinReach(here, there)) continue;

        const Line line = lineBetween(here, there);
        // Without a clear line the search goes on, so the last creature noticed sets the
        // direction.
        delta = line.firstStep;
        if (!line.clear) continue;

        goal = creature;
        lastSeen = there;
        if (subject->getVal(val_visible)) creature->perform(msg_actNow, handle());
        subject->perform(msg_isHostile, goal);
        break;
    }
    return delta;
}

void Brain::eatGoal() {
    // The goal is dropped whether or not it can be eaten, so the next turn looks for new prey. It
    // may be empty here, when prey was noticed without becoming the goal.
    const Target meal = std::exchange(goal, {});
    if (meal && meal->getLocation() == subject->getLocation() && subject->canPerform(msg_eat, meal)) {
        subject->perform(msg_eat, meal);
    }
}

// A creature that finds nowhere to go stays idle until it is woken or provoked.
void Brain::wander() {
    const Point3d here = subject->getLocation();
    for (int draws = 0; draws < mostWanderDraws; ++draws) {
        // Two draws within one argument list would have no fixed order; a statement of its own
        // makes y the first.
        const int y = randInt(3) - 1;
        const Point delta(randInt(3) - 1, y);
        if (delta == Point{} || !mayWanderTo(here + Point3d(delta, 0))) continue;
        step(delta);
        return;
    }
}

bool Brain::mayWanderTo(Point3d location) const {
    if (!isAwakeGround(location)) return false;
    // A shopkeeper keeps to the squares that it owns.
    return !subject->getVal(val_shopKeeper) || Map::getTile(location)->getTarget(rel_owner) == subject;
}

bool Brain::step(Point delta) {
    // A held subject spends its turn struggling and does not move, whatever the delta.
    if (isSubjectHeld()) {
        struggle();
    } else {
        advance(delta);
    }
    awaitNextTurn();
    return true;
}

void Brain::struggle() {
    const Target place = subject->parent();
    if (place->istype(tg_trap)) {
        subject->perform(msg_open, place);
    } else {
        reportStuck();
    }
}

void Brain::advance(Point delta) {
    const Point3d here = subject->getLocation();
    Point attempt = delta;
    // Each failed try changes one axis, always worked out from the wanted delta. For (1, 0) a
    // change of y gives (1, 1) or (1, -1), while a change of x gives 0: with y still 0 that is no
    // step at all and ends the attempt.
    for (int tries = 0; tries < mostStepTries; ++tries) {
        const Point3d there = here + Point3d(attempt, 0);
        if (there == here || !isAwakeGround(there) || enterOrBump(there)) return;
        if (coinFlip() == 0) {
            attempt.y = swerve(delta.y);
        } else {
            attempt.x = swerve(delta.x);
        }
    }
}

bool Brain::enterOrBump(Point3d location) {
    const Target square = Map::getTile(location);
    // A square that can take the subject is entered; otherwise its bump message is used, and
    // msg_none sends advance on to another direction.
    const Message message = square->canPerform(msg_take, subject) ? msg_take : square->getBumpMessage();
    if (message == msg_none) return false;
    square->perform(message, subject);
    return true;
}

// The step may have been its last: into a trap, say.
void Brain::awaitNextTurn() {
    if (subject && subject->getVal(val_alive)) scheduleTurn(handle(), timeTaken(subject));
}

Target giveBrain(const ActorInit& init) {
    Target brain = make<Brain>(init);
    init.subject.as<Creature>()->setController(brain);
    // The first delay comes from the record; later ones come from the time that the subject takes.
    scheduleTurn(brain, init.delay);
    return brain;
}
