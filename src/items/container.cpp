/*
 * Lets containers load and unload, and sets their weight and sort order: both moves end in
 * msg_take, sent to the container itself for a load and to its parent for an unload.
 */
#include "items/container.h"

#include "items/kinds.h"

namespace {

// Within their class, empty containers sort after full ones.
constexpr int emptySortOffset = 255;

} // namespace

bool Container::canPerform(Message message, const Target& other) const {
    switch (message) {
    // A null thing asks whether loading is possible at all. Whatever the container itself lies
    // within is refused, or the two would hold each other.
    case msg_load: return !other || (!isWithin(other) && !other->istype(tg_fluid));
    case msg_unload: return !contents().isEmpty();
    default: return Item::canPerform(message, other);
    }
}

bool Container::perform(Message message, Target other) {
    switch (message) {
    case msg_load: return load(other);
    case msg_unload: return unloadToParent(*this, other);
    default: return Item::perform(message, other);
    }
}

int Container::getVal(Query query) const {
    if (query == val_sortKey && contents().isEmpty()) return Item::getVal(query) + emptySortOffset;
    return Item::getVal(query);
}

// Asks Item directly, so a derived class can call this from its own val_carriedWeight without
// recursion.
int Container::weightIfMadeOf(Material material) const {
    return weightOfMeasure(material) + Item::getVal(val_carriedWeight);
}

bool Container::load(const Target& thing) {
    if (thing == handle()) return true;
    return thing && canPerform(msg_load, thing) && perform(msg_take, thing);
}

bool unloadToParent(const RawTarget& holder, const Target& thing) {
    if (holder.contents().isEmpty()) return false;
    // For a thing that is not inside, nothing moves and the answer is still true.
    if (holder.contents().contains(thing)) {
        const Target place = holder.parent();
        ASSERT(place);
        place->perform(msg_take, thing);
    }
    return true;
}
