/*
 * Keeps an object's turns on the timeline on behalf of its subject. Waking schedules a msg_turn
 * and death removes it; scheduleTurn leaves a pending turn alone, while rescheduleTurn replaces
 * it.
 */
#include "creatures/actor.h"

#include "objects/event.h"
#include "objects/grammar.h"
#include "objects/messages.h"

// Reads in the order that save writes: the base's data, then the subject.
Actor::Actor(ObjectReader& in) : RawTarget(in), subject(Target::load(in)) {}

void Actor::save(Writer& out) const {
    RawTarget::save(out);
    subject.save(out);
}

bool Actor::canPerform(Message message, const Target& other) const {
    return message == msg_actNow || message == msg_turn || RawTarget::canPerform(message, other);
}

bool Actor::perform(Message message, Target other) {
    switch (message) {
    case msg_wake:
        // The delay is the subject's own time, so without one there is nothing to schedule.
        if (!subject) return false;
        scheduleTurn(handle(), timeTaken(subject));
        return true;
    case msg_die: unscheduleAction(handle(), msg_turn); return true;
    case msg_turn: return true;
    default: return RawTarget::perform(message, other);
    }
}

bool Actor::isSubjectHeld() const {
    // A subject with no parent counts as free.
    const Target place = subject->parent();
    return place && !place->canPerform(msg_drop, subject);
}

void Actor::reportStuck() const {
    const char* verb = subject->getCount() > 1 ? "are" : beVerbFor(subject);
    addMessage(subjectName(subject) + " " + verb + " stuck!");
}

void scheduleTurn(const Target& actor, int delay) {
    if (!isActionScheduled(actor, msg_turn)) scheduleAction(actor, msg_turn, delay);
}

void rescheduleTurn(const Target& actor, int delay) {
    unscheduleAction(actor, msg_turn);
    scheduleAction(actor, msg_turn, delay);
}
