/*
 * Settles, mostly from a thing's owner and carrier and whether the owner lives, what is for sale,
 * what can be claimed, what may stack and who is charged.
 */
#include "objects/ownership.h"

#include "objects/player_handle.h"

namespace {

// A living owner comes first, and a carrier stands in for a dead or absent one; a loose thing
// keeps even a dead owner.
Target ownerOrCarrier(const RawTarget& thing) {
    const Target owner = thing.getTarget(rel_owner);
    const Target carrier = thing.getTarget(rel_container);
    const bool isCarried = carrier && thing.isWithin(carrier);
    return isCarried && !(owner && owner->getVal(val_alive)) ? carrier : owner;
}

} // namespace

bool isForSale(const Target& owner) {
    return owner && !owner->istype(tg_player) && owner->getVal(val_alive) && owner->getVal(val_trader);
}

bool claimOrTellOwner(const RawTarget& thing) {
    const Target place = thing.parent();
    // A thing inside a box or a stack gives false without telling anyone, so the claim is left to
    // the container.
    if (place && !place->getVal(val_isCreature)) return false;

    const Target owner = thing.getTarget(rel_owner);
    if (!owner || !owner->getVal(val_alive)) return true;
    if (thing.getVal(attrib_on_level) && owner->getVal(attrib_on_level)) {
        owner->perform(msg_enteredArea, thing.handle());
    }
    return false;
}

bool haveSameOwner(const RawTarget& one, const RawTarget& other) {
    // An orc's own arrow and an unowned one that it carries differ in rel_owner, the orc and null,
    // but ownerOrCarrier gives the orc for both.
    return one.getTarget(rel_owner) == other.getTarget(rel_owner) || ownerOrCarrier(one) == ownerOrCarrier(other);
}

void chargeAttacker(const AttackRecord& attack, const Target& thing) {
    if (attack.attacker && thing->getTarget(rel_owner)) attack.attacker->perform(msg_addUnpaid, thing);
}

bool billKeepsApart(const Target& thing, const Target& arrival) {
    if (!thePlayer || thing->isWithin(thePlayer)) return false;
    return thePlayer->canPerform(msg_removeUnpaid, thing) != thePlayer->canPerform(msg_removeUnpaid, arrival);
}
