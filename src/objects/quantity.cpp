/*
 * Represents a stack as a count and one prototype, which is the sole content of its inventory.
 * Questions that the stack does not answer itself go to the prototype, with weights and prices
 * multiplied by the count. A stack grows through absorb, shrinks through detach, and turns into a
 * single thing when one piece is left. takeDamage uses detach to break off some pieces and send
 * them flying one by one.
 */
#include "objects/quantity.h"

#include <algorithm>

#include "core/random.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/ownership.h"
#include "objects/seams.h"
#include "rules/money.h"

namespace {

constexpr std::int64_t largestTotal = 1'000'000'000; // so that the totals of a few stacks still add up in an int

// It stays apart from its like for as long as it flies.
void putDownLoose(const Target& thing, const Target& place) {
    thing->act(msg_clearStackFlag);
    place->perform(msg_take, thing);
}

} // namespace

Quantity::Quantity(Target prototype, int count) : RawTarget(Image{}), count(count) {
    ASSERT(prototype);
    RawTarget::insert(std::move(prototype));
}

Quantity::Quantity(ObjectReader& in) : RawTarget(in), count(in.int32In(1, largestStack)) {
    // prototype() takes the front of the inventory, so a save with no content or several is
    // refused.
    in.require(contents().numData() == 1, "stack without its one prototype");
}

void Quantity::save(Writer& out) const {
    RawTarget::save(out);
    out.int32(count);
}

const Target& Quantity::prototype() const {
    ASSERT(inventory);
    return inventory->front();
}

bool Quantity::istype(TypeTag tag) const {
    return tag == tg_quantity || prototype()->istype(tag);
}

String Quantity::getName(NameForm form) const {
    if (form != NameForm::label && form != NameForm::stackLabel && form != NameForm::plain) {
        return prototype()->getName(form);
    }
    const String name = prototype()->getName(NameForm::stackLabel);
    if (!isForSale(getTarget(rel_owner))) return name;
    return name + " (unpaid, " + priceText(getVal(val_price), true) + "; " +
           priceText(prototype()->getVal(val_price), true) + " each)";
}

bool Quantity::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_isVisible: return !parent() || parent()->canPerform(message, other);
    case msg_take: return prototype()->canPerform(message, other) || !parent();
    case msg_merge: return stacksWith(other);
    case msg_handledBy:
    case msg_setOwner:
        return !parent() || (other == parent() ? stacksWith(other) : parent()->canPerform(message, other));
    default: return RawTarget::canPerform(message, other) || prototype()->canPerform(message, other);
    }
}

bool Quantity::perform(Message message, Target other) {
    switch (message) {
    case msg_merge: return absorb(other);
    case msg_take: return takeOrPassOn(other);
    case msg_handledBy: return beHandledBy(other);
    case msg_lookAt: addMessage(getLabel() + "."); return true;
    default: return RawTarget::perform(message, other) || prototype()->perform(message, other);
    }
}

int Quantity::getVal(Query query) const {
    switch (query) {
    case val_isCreature: return false;
    case val_plural: return getVal(val_visible) != 0;
    case attrib_on_level: return RawTarget::getVal(query);
    case val_carriedWeight:
    case val_weightInWater:
    case val_size:
    case val_price:
    case val_money: return timesCount(prototype()->getVal(query));
    case val_gender: return gender_plural;
    default: return prototype()->getVal(query);
    }
}

int Quantity::timesCount(int each) const {
    // Multiplied in 64 bits, since 60 pieces at 50,000,000 make 3,000,000,000, more than a 32-bit
    // int holds; the cap then gives 1,000,000,000.
    return static_cast<int>(std::min(std::int64_t{each} * count, largestTotal));
}

Target Quantity::getTarget(Relation relation) const {
    // The prototype stores both, since the messages that change them are passed on to it.
    if (relation == rel_owner || relation == rel_holder) return prototype()->getTarget(relation);
    return RawTarget::getTarget(relation);
}

bool Quantity::stacksWith(const Target& other) const {
    return isLike(other) || prototype()->stacksWith(other);
}

bool Quantity::absorb(const Target& arrival) {
    // A stack that absorbed itself would double its count.
    if (arrival == handle() || !stacksWith(arrival)) return false;
    // Read before the replace, after which arrival means this stack: 5 absorbing 3 gives 8.
    count += arrival->getCount();
    arrival.replace(handle());
    return true;
}

bool Quantity::takeOrPassOn(const Target& thing) {
    // Keeps a container from being put into its own contents.
    if (isWithin(thing)) return false;
    return prototype()->perform(msg_take, thing) || parent()->perform(msg_take, thing);
}

bool Quantity::beHandledBy(const Target& handler) {
    // The stack has to settle the claim itself: the prototype lies in a stack, which is no
    // creature, so claimOrTellOwner answers false for it.
    if (claimOrTellOwner(*this)) perform(msg_setOwner, handler);
    return prototype()->perform(msg_handledBy, handler);
}

Target Quantity::detach(int wanted) {
    // Zero, a negative number or at least the whole count moves the entire stack.
    if (wanted <= 0 || wanted >= count) return RawTarget::detach();

    const Target holder = getTarget(rel_holder);
    // Asked before the split, because the part is a new object that still has to be put on the
    // bill.
    const bool isOnTheBill = getTarget(rel_owner) && holder->canPerform(msg_removeUnpaid, handle());
    // Copied before the last piece moves, since that may merge with another stack.
    const Target piece = prototype()->clone();
    const Target part = wanted == 1 ? piece : make<Quantity>(piece, wanted);

    count -= wanted;
    // Taking 4 from 5 yields a stack of 4 and leaves 1, which does not stay a stack. The lines
    // after this use locals alone, because the handle no longer means this stack.
    if (count == 1) becomeSingleThing();
    if (isOnTheBill) holder->perform(msg_addUnpaid, part);
    return part;
}

void Quantity::becomeSingleThing() {
    const Target last = prototype()->clone();
    // Remembered before detach, so that the single thing can go back where the stack was.
    const Target place = parent();
    RawTarget::detach();
    handle().replace(last);
    if (place) place->perform(msg_take, last);
}

void Quantity::takeDamage(const AttackRecord& attack) {
    const Target place = parent();
    if (!place || !canAct(msg_portable) || !prototype()->canAct(msg_scatterable)) return;
    const Point3d location = getLocation();
    if (attack.weapon && attack.weapon->getLocation() == location) return;

    // Of 8 pieces a quarter, 2, is struck, plus what randInt(4) draws; of 2 or 3 the quarter
    // rounds down to 0, and the minimum of 1 makes sure that something moves.
    const int struck = std::max(randInt(count / 2) + count / 4, 1);
    const Target part = detach(struck);
    putDownLoose(part, place);
    if (struck > 1) addMessage(clause(part, "scatter") + "!");

    const auto sendFlying = [&](const Target& piece, Point push) {
        chargeAttacker(attack, piece);
        putDownLoose(piece, place);
        objectSeams.launchFlight(piece, location, push);
    };
    const Point push = attack.pushAt(location);
    // With 3 struck, two are detached and stray. The second detach turns part into a single thing,
    // whose count of 1 ends the loop, and this last piece flies straight along push.
    while (part->getCount() > 1) {
        const Target piece = part->detach(1);
        const int strayY = randInt(3) - 1;
        const int strayX = randInt(3) - 1;
        sendFlying(piece, push + Point{strayX, strayY});
    }
    sendFlying(part, push);
}
