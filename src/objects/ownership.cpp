#include "objects/ownership.h"

#include "objects/player_handle.h"

bool isForSale(const Target& owner) {
    return owner && !owner->istype(tg_player) && owner->getVal(val_alive) && owner->getVal(val_trader);
}

bool claimOrTellOwner(const RawTarget& thing) {
    const Target place = thing.parent();
    if (place && !place->getVal(val_isCreature)) return false;

    const Target owner = thing.getTarget(rel_owner);
    if (!owner || !owner->getVal(val_alive)) return true;
    if (thing.getVal(attrib_on_level) && owner->getVal(attrib_on_level)) {
        owner->perform(msg_enteredArea, thing.handle());
    }
    return false;
}

void chargeAttacker(const AttackRecord& attack, const Target& thing) {
    if (attack.attacker && thing->getTarget(rel_owner)) attack.attacker->perform(msg_addUnpaid, thing);
}

bool billKeepsApart(const Target& thing, const Target& arrival) {
    if (!thePlayer || thing->isWithin(thePlayer)) return false;
    return thePlayer->canPerform(msg_removeUnpaid, thing) != thePlayer->canPerform(msg_removeUnpaid, arrival);
}
