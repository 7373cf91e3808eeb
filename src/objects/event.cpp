/*
 * Turns delayed effects into timeline entries that can be saved. An event fixes its due time when
 * it is constructed, and perform later delivers a message or changes a skill of the player. Saving
 * writes the time first and then the subclass's own fields, in the order in which the reading
 * constructors take them back.
 */
#include "objects/event.h"

#include "objects/messages.h"
#include "objects/player_handle.h"
#include "objects/timeline.h"

namespace {

constexpr int largestSkillChange = 100;

} // namespace

// At time 500 a delay of 0 gives 500 and atOnce gives 499, which sorts ahead of what is due at
// 500.
Event::Event(int delay) : time(currentTime() + delay) {}

Event::Event(Reader& in) : time(loadGameTime(in)) {}

void Event::save(Writer& out) const {
    out.uint32(time);
}

ActionEvent::ActionEvent(Target target, Message message, int delay)
    : Event(delay), target(std::move(target)), message(message) {}

ActionEvent::ActionEvent(Reader& in)
    : Event(in), target(Target::loadNonNull(in)), message(in.enumerator<Message>(msg_any)) {}

void ActionEvent::save(Writer& out) const {
    Event::save(out);
    target.save(out);
    out.enumerator(message);
}

bool ActionEvent::perform() {
    return target->act(message);
}

bool ActionEvent::matches(const Target& object, Message wanted) const {
    return (wanted == message || wanted == msg_any) && object == target;
}

SkillLevelEvent::SkillLevelEvent(Skill skill, int amount, int delay) : Event(delay), amount(amount), skill(skill) {}

// Members are initialised in their order of declaration, whatever the order here, so amount has to
// stay declared before skill to match save.
SkillLevelEvent::SkillLevelEvent(Reader& in)
    : Event(in), amount(in.int32In(-largestSkillChange, largestSkillChange)), skill(loadSkill(in)) {}

void SkillLevelEvent::save(Writer& out) const {
    Event::save(out);
    out.int32(amount);
    out.enumerator(skill);
}

bool SkillLevelEvent::perform() {
    thePlayer->changeSkill(skill, amount);
    const int level = thePlayer->getSkill(skill, skillAlone);
    const char* howMuch = level == 0 ? "all" : amount > level ? "much" : "some";
    addMessage(String("You forget ") + howMuch + " of your knowledge of " + skillTable[skill].name + ".");
    return true;
}

void scheduleAction(Target target, Message message, int delay) {
    // ActionEvent::perform calls the target without a null check.
    ASSERT(target);
    addEvent(ev_Handle(std::make_unique<ActionEvent>(std::move(target), message, delay)));
}

void scheduleSkillExpiry(Skill skill, int amount, int delay) {
    addEvent(ev_Handle(std::make_unique<SkillLevelEvent>(skill, amount, delay)));
}

// Whole seconds, rounded down: effort 100 at speed 30 takes 3, and a speed above the effort gives
// 0.
int timeTaken(const Target& creature, int effort) {
    const int speed = creature->getVal(val_speed);
    ASSERT(speed > 0);
    return effort / speed;
}
