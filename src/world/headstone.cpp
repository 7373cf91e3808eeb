/*
 * Turns a bump into msg_read, performed by whoever bumped into the headstone, and answers
 * msg_readBy by showing the epitaph. The text is drawn at random when first needed and is saved
 * after the item's own data.
 */
#include "world/headstone.h"

#include "core/flavour_text.h"
#include "objects/grammar.h"
#include "objects/messages.h"

namespace {

constexpr int obstruction = 5;

} // namespace

Headstone::Headstone(ObjectReader& in) : Item(in) {
    epitaph.load(in);
}

void Headstone::save(Writer& out) const {
    Item::save(out);
    epitaph.save(out);
}

bool Headstone::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_portable: return false;
    // Bumping is open to anyone, so Level::stopsMoverAt halts a mover here even though
    // val_passable answers true.
    case msg_bump:
    case msg_describeHere: return true;
    default: return Item::canPerform(message, other);
    }
}

bool Headstone::perform(Message message, Target other) {
    switch (message) {
    case msg_readBy: return beReadBy(other);
    case msg_bump: return other->perform(msg_read, handle());
    case msg_describeHere: addMessage("A headstone is here."); return true;
    default: return Item::perform(message, other);
    }
}

int Headstone::getVal(Query query) const {
    switch (query) {
    case val_walkThrough:
    case val_passable: return true;
    case val_obstruction: return obstruction;
    default: return Item::getVal(query);
    }
}

bool Headstone::beReadBy(const Target& reader) {
    // Any reader fixes the text, even one that is not the player or is null. Without the check, a
    // later reading would replace it.
    if (!epitaph.isSet()) epitaph.set(randomEpitaph());
    if (reader && reader->istype(tg_player)) addMessage("The headstone reads: " + quoted(epitaph.text()));
    return true;
}

Target makeHeadstone() {
    return make<Headstone>(ItemRequest{{'+', Colour::grey}});
}
