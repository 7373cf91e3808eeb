// What happens later: the events of the timeline, and scheduling and cancelling them.
#pragma once

#include <cstdint>
#include <memory>

#include "objects/raw_target.h"
#include "rules/calendar.h"

class Event {
public:
    enum class Kind : std::int32_t { action = 0, skillLevel = 1 };

    virtual ~Event() = default;
    virtual Kind getKind() const = 0;
    virtual bool perform() = 0;
    virtual void save(Writer& out) const;

    // The event delivers that message, or with msg_any any message, to that object.
    virtual bool matches(const Target& /*object*/, Message /*wanted*/) const { return false; }

    const GameTime time;

protected:
    explicit Event(int delay);
    explicit Event(Reader& in);
};

// Delivers a message to an object.
class ActionEvent : public Event {
public:
    ActionEvent(Target target, Message message, int delay);
    explicit ActionEvent(Reader& in);
    void save(Writer& out) const override;

    Kind getKind() const override { return Kind::action; }
    bool perform() override;
    bool matches(const Target& object, Message wanted) const override;

private:
    Target target;
    Message message;
};

// Takes back from the player what a book taught.
class SkillLevelEvent : public Event {
public:
    SkillLevelEvent(Skill skill, int amount, int delay);
    explicit SkillLevelEvent(Reader& in);
    void save(Writer& out) const override;

    Kind getKind() const override { return Kind::skillLevel; }
    bool perform() override;

private:
    int amount;
    Skill skill;
};

// Owns an event, and orders it by due time.
class ev_Handle {
public:
    explicit ev_Handle(std::unique_ptr<Event> event) : event(std::move(event)) {}

    Event* operator->() const { return event.get(); }
    bool operator>(const ev_Handle& other) const { return event->time > other->time; }

private:
    std::unique_ptr<Event> event;
};

// Delays are in seconds. With 0 an event runs after all that are due now; with `atOnce`, before them.
inline constexpr int atOnce = -1;

void scheduleAction(Target target, Message message, int delay);
void scheduleSkillExpiry(Skill skill, int amount, int delay);

// Cancels every such action, and answers when the last of them was due; 0 when there was none.
GameTime unscheduleAction(const Target& target, Message message);
bool isActionScheduled(const Target& target, Message message);

// The seconds that an effort takes a creature at its present speed.
inline constexpr int oneTurn = 100;
int timeTaken(const Target& creature, int effort = oneTurn);
