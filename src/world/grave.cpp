/*
 * Treats a grave as an item that can be walked over but not carried, and turns a bump into
 * msg_open, performed by whoever bumped into it. Whether it is open decides its name, its stacking
 * and its description.
 */
#include "world/grave.h"

#include "objects/messages.h"

Grave::Grave(ObjectReader& in) : Item(in), open(in.flag()) {}

void Grave::save(Writer& out) const {
    Item::save(out);
    out.flag(open);
}

String Grave::getName(NameForm form) const {
    return (open ? "#open grave~" : "#grave~") + Item::getName(form);
}

bool Grave::stacksWith(const Target& other) const {
    // The base answer comes first, and the other thing is read as a grave only if that answer is
    // yes.
    return Item::stacksWith(other) && open == other.as<Grave>()->open;
}

bool Grave::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_portable: return false;
    case msg_describeHere: return true;
    default: return Item::canPerform(message, other);
    }
}

bool Grave::perform(Message message, Target other) {
    switch (message) {
    case msg_bump: return other->perform(msg_open, handle());
    case msg_describeHere: return describeHere();
    default: return Item::perform(message, other);
    }
}

int Grave::getVal(Query query) const {
    return query == val_walkThrough || query == val_passable ? true : Item::getVal(query);
}

// A closed grave says nothing, but the message still counts as handled.
bool Grave::describeHere() const {
    if (open) addMessage("An open grave is here.");
    return true;
}

Target makeGrave() {
    return make<Grave>(ItemRequest{{'-', Colour::brown}}, false);
}
