// Actor, an object whose only job is to act on the timeline for another, its subject.
#pragma once

#include "objects/raw_target.h"

struct ActorInit {
    Image image;
    Target subject;
    int delay = 0; // seconds until its first turn
};

// While it is awake exactly one msg_turn of its own is pending between its turns.
class Actor : public RawTarget {
public:
    void save(Writer& out) const override;

    bool istype(TypeTag tag) const override { return tag == tg_actor || RawTarget::istype(tag); }
    String getName(NameForm /*form*/) const override { return {}; }
    Image getMenuKey() const override { return {}; }
    void setMenuKey(char /*key*/) override {}
    Target clone() override { UNREACHABLE(); }
    bool stacksWith(const Target& /*other*/) const override { return false; }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;

    bool actsFor(const Target& object) const { return subject == object; }

protected:
    explicit Actor(const ActorInit& init) : RawTarget(init.image), subject(init.subject) {}
    explicit Actor(ObjectReader& in);

    // The subject's place will not let it go.
    bool isSubjectHeld() const;
    void reportStuck() const;

    Target subject;
};

// Gives the actor its next turn after that delay, unless it has one coming.
void scheduleTurn(const Target& actor, int delay);

// Gives the actor its next turn after that delay, in place of any that it has coming.
void rescheduleTurn(const Target& actor, int delay);
