/*
 * Lets a menu list hold a wrapped thing or a bare text as if it were an object. Most questions go
 * to the wrapped thing when there is one, and otherwise get the base class's answer or a fixed
 * one. The entry keeps its own image, texts and value, and thingBehind() leads back from it to the
 * real object.
 */
#include "objects/temp.h"

Temp::Temp(TempRequest request)
    : RawTarget(request.key), prefix(std::move(request.prefix)), suffix(std::move(request.suffix)),
      value(request.value), targ(std::move(request.thing)) {}

// The wrapped thing is cloned too, so changes made through the copy do not go to the original's
// thing.
Temp::Temp(const Temp& other)
    : RawTarget(other), prefix(other.prefix), suffix(other.suffix), value(other.value),
      targ(other.targ ? other.targ->clone() : Target{}) {}

void Temp::save(Writer& /*out*/) const {
    UNREACHABLE();
}

// A wrapped thing passes both as tg_temp and as whatever it is itself, so a test for its own type
// does not show that the entry is a wrapper.
bool Temp::istype(TypeTag tag) const {
    return tag == tg_temp || (targ ? targ->istype(tag) : RawTarget::istype(tag));
}

String Temp::getLabel(int width) const {
    // The width limits the joined text, so the prefix and suffix use up part of it.
    String label = prefix + (targ ? targ->getLabel() : String{}) + suffix;
    return label.abbreviate(width);
}

String Temp::getName(NameForm form) const {
    if (!targ) return prefix + suffix;
    // In any other form the thing goes by its own name, without the menu's remarks.
    const bool isForAList = form == NameForm::label || form == NameForm::stackLabel;
    return isForAList ? prefix + targ->getName(form) + suffix : targ->getName(form);
}

int Temp::getCount() const {
    return targ ? targ->getCount() : RawTarget::getCount();
}

bool Temp::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_merge:
    case msg_take:
    case msg_load:
    case msg_unload: return targ && targ->canPerform(message, other);
    case msg_wearable: return !targ || targ->canPerform(message, other);
    // Other messages are accepted here without asking the wrapped thing.
    default: return true;
    }
}

bool Temp::perform(Message message, Target other) {
    // Taking is the business of whatever holds the entry; without a parent it fails.
    if (message == msg_take) return parent() && parent()->perform(message, other);
    return targ ? targ->perform(message, other) : RawTarget::perform(message, other);
}

int Temp::getVal(Query query) const {
    // Answered before forwarding, so the number is the entry's own even when it wraps a thing.
    if (query == val_entryValue) return value;
    return targ ? targ->getVal(query) : RawTarget::getVal(query);
}

Target Temp::getTarget(Relation relation) const {
    return targ ? targ->getTarget(relation) : Target{};
}

int Temp::getSkill(Skill skill, SkillSum sum) const {
    return targ ? targ->getSkill(skill, sum) : 0;
}

void Temp::setParent(Target newParent) {
    ASSERT(!targ);
    RawTarget::setParent(std::move(newParent));
}

Target Temp::detach(int count) {
    return targ ? targ->detach(count) : RawTarget::detach(count);
}

Sorted<Target>* Temp::getInventory() const {
    return targ ? targ->getInventory() : nullptr;
}

bool Temp::insert(Target /*thing*/) {
    UNREACHABLE();
}

bool Temp::remove(Target /*thing*/) {
    UNREACHABLE();
}

Target makePlaceholder(Image key, const String& text, int value) {
    return make<Temp>(TempRequest{.key = key, .prefix = text, .value = value});
}

Target makeLabelled(const Target& thing, const String& suffix) {
    return make<Temp>(TempRequest{.key = thing->getImage(), .suffix = suffix, .thing = thing});
}

Target thingBehind(const Target& entry) {
    // A placeholder wraps nothing, so callers must be ready for null.
    const auto temp = entry.as<Temp>();
    return temp ? temp->wrapped() : entry;
}
