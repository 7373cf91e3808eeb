/*
 * Keeps each link in a doubly linked chain headed by its target's firstLink. Every change of
 * target goes through pointTo(), which leaves the old chain and joins the front of the new one, so
 * releaseAll() can reach every link to a departing value.
 */
#include "objects/target_link.h"

#include "core/writer.h"
#include "objects/catalogue.h"

void TargetLink::pointTo(TargetValue* target) {
    if (value) {
        (prev ? prev->next : value->firstLink) = next;
        if (next) next->prev = prev;
    }
    value = target;
    pending = {};
    prev = nullptr;
    next = value ? std::exchange(value->firstLink, this) : nullptr;
    if (next) next->prev = this;
}

void TargetLink::releaseAll(TargetValue& leaving, Serial fallback) {
    while (TargetLink* link = leaving.firstLink) {
        // clear() takes the link off the chain, which lets the loop end. It also empties pending,
        // so the fallback must be set afterwards.
        link->clear();
        link->pending = fallback;
    }
}

Target TargetLink::get() {
    if (isResolved()) return Target(value);
    Target found = Catalogue::find(pending);
    set(found);
    return found;
}

bool TargetLink::equals(const TargetValue& other) const {
    return isResolved() ? value == &other : pending == other.serial;
}

void TargetLink::save(Writer& out) const {
    TargetValue* linked = isResolved() ? value : Catalogue::inMemory(pending);
    if (linked) linked->linkedFromDisk = true;
    out.int32((linked ? linked->serialOf() : pending).toLong());
}

void TargetLink::load(Reader& in) {
    clear();
    pending = Serial::load(in);
}
