// How objects lie inside one another: the parent link and the inventory, kept in step.
#include "objects/raw_target.h"

#include "objects/target_list.h"

// The walk up from the found parent is made only while the link is unresolved, as after loading; a
// ring read from disk is reported here. Later calls take the short way, since insert refuses rings
// itself.
Target RawTarget::parent() const {
    if (parentLink.isResolved()) return parentLink.get();
    Target found = parentLink.get();
    if (found->isWithin(handle())) reportDamagedFile(bodyFile.path(serial()), "impossible object inside itself");
    return found;
}

// A null other gives false, because the walk ends at the first null parent without comparing it.
bool RawTarget::isWithin(const Target& other) const {
    for (Target place = handle(); place; place = place->parent()) {
        if (place == other) return true;
    }
    return false;
}

// Leaves the old holder first, so that no two inventories list the thing. The new parent's list is
// not touched: insert adds to it afterwards.
void RawTarget::setParent(Target newParent) {
    detach();
    parentLink.set(newParent);
}

Target RawTarget::detach(int /*count*/) {
    if (const Target former = parent()) {
        // Cleared before the holder is told, so whatever its remove sets off already finds this
        // object without a parent.
        parentLink.clear();
        former->remove(handle());
    }
    return handle();
}

bool RawTarget::reinsert() {
    const Target place = parent();
    ASSERT(place);
    // The place was fetched beforehand because detach clears the link to it. Going out and in
    // again gives the thing a fresh position in the sorted list and a new chance to merge.
    place->perform(msg_take, detach());
    return true;
}

const List<Target>& RawTarget::contents() const {
    return listOrEmpty(getInventory());
}

void RawTarget::makeInventory() {
    if (!inventory) inventory = std::make_unique<Sorted<Target>>();
}

bool RawTarget::insert(Target thing) {
    if (!thing) return true;
    if (isWithin(thing)) return false;

    thing->setParent(handle());
    // Hearing of its new parent, the thing may have gone elsewhere.
    if (thing->parent() != handle() || mergeIntoAny(contents(), thing)) return true;
    // Made this late because setParent may have deleted the list: that happens when the thing was
    // already here as the only element.
    makeInventory();
    inventory->add(std::move(thing));
    return true;
}

bool RawTarget::remove(Target thing) {
    if (!inventory || !inventory->erase(thing)) return false;
    if (inventory->isEmpty()) inventory.reset();
    // A thing that has meanwhile been given another parent keeps it. While a constructor runs,
    // self is null and there is no link to compare.
    if (self && thing->parentLink.equals(*self)) thing->parentLink.clear();
    return true;
}

void RawTarget::clearInventory() {
    if (!inventory) return;
    for (const Target& thing : *inventory) {
        thing->clearInventory();
        thing->detach();
    }
    inventory.reset();
}

void RawTarget::tellContents(Message message, const Target& other) {
    for (const Target& thing : contents()) thing->perform(message, other);
}

std::vector<Target> RawTarget::belongings() const {
    if (!inventory) return {};
    return {inventory->begin(), inventory->end()};
}

void RawTarget::setSelf(TargetValue* value) {
    self = value;
    for (const Target& thing : belongings()) thing->setParent(handle());
}

void RawTarget::adoptLoadedBelongings(TargetValue& value, const Reader& record) {
    self = &value;
    for (const Target& thing : belongings()) {
        // The link is set directly, not through setParent, whose detach would take the thing out
        // of the list just loaded.
        TargetLink& link = thing.resolve()->parentLink;
        record.require(!link.isResolved() || link.isNull() || link.equals(value), "object in two places");
        link.pointTo(&value);
    }
}

void RawTarget::swapOutBelongings() {
    for (const Target& thing : belongings()) thing.swapOut();
}

// Those that are on disk are read back for it, or their records would go on naming a parent that is no more.
void RawTarget::orphanBelongings() {
    for (const Target& thing : belongings()) {
        if (thing && thing->parentLink.equals(*self)) thing->parentLink.clear();
    }
}
