/*
 * Gives things their shared answers to messages and queries. canPerform tells whether a message
 * would be accepted, and perform carries it out through the private methods. Two fields follow a
 * thing around: holder, the creature blamed for its blows, and owner, which bears on price,
 * stacking and who is charged. changeHands updates both and passes the message on to the contents.
 * What is not handled here goes to RawTarget.
 */
#include "objects/item.h"

#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/ownership.h"
#include "objects/quantity.h"
#include "objects/seams.h"
#include "objects/taste.h"
#include "rules/money.h"

namespace {

constexpr CombatValues plainBlow = CombatValues::single(DamageType::bash, 1, Element::physical, 100);

Target creatureOrNobody(const Target& object) {
    return object && object->istype(tg_creature) ? object : Target{};
}

} // namespace

Item::Item(const ItemRequest& request) : RawTarget(request.image), menuKey(request.menuKey) {}

// A copy of something that nobody owns belongs to its holder, so the rounds that a carrier splits off stack together.
Item::Item(const Item& other)
    : RawTarget(other), holder(creatureOrNobody(other.getTarget(rel_holder))),
      owner(other.owner ? other.owner : holder), menuKey(other.menuKey), stackFlag(other.stackFlag) {}

Item::Item(ObjectReader& in)
    : RawTarget(in), holder(Target::load(in)), owner(Target::load(in)), menuKey(in.int8()), stackFlag(in.flag()) {}

// The fields go out in their order of declaration, which is the order in which the reading
// constructor initialises them, so moving a member would change the format.
void Item::save(Writer& out) const {
    RawTarget::save(out);
    holder.save(out);
    owner.save(out);
    out.int8(menuKey);
    out.flag(stackFlag);
}

String Item::getName(NameForm form) const {
    if (form != NameForm::label || !isForSale(owner)) return {};
    return " (unpaid, " + priceText(getVal(val_price), true) + ")";
}

Image Item::getMenuKey() const {
    return menuKey ? Image{menuKey, Colour::grey} : getImage();
}

bool Item::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_portable:
    case msg_fightable:
    case msg_kickable:
    case msg_scatterable:
    case msg_wieldable: return true;
    // Asked from both sides, because a single thing does not take a stack for its like, whereas
    // Quantity::stacksWith compares its prototype with the single thing.
    case msg_merge: return stacksWith(other) || other->stacksWith(handle());
    case msg_isVisible: return parent() && parent()->canPerform(message, other);
    // A loose thing accepts anyone. Otherwise its parent has to agree as well, and the parent
    // itself is refused, since it has the thing already.
    case msg_handledBy:
    case msg_setOwner: return !parent() || (other != parent() && parent()->canPerform(message, other));
    default: return RawTarget::canPerform(message, other);
    }
}

bool Item::perform(Message message, Target other) {
    switch (message) {
    case msg_mutate: redraw(); return true;
    case msg_fight: return hit(other);
    case msg_eaten: return other && beEatenBy(other);
    case msg_clearStackFlag: stackFlag = false; return true;
    case msg_setStackFlag: stackFlag = true; return true;
    case msg_merge: return mergeWith(other);
    case msg_handledBy: return beHandledBy(other);
    case msg_setOwner: return changeHands(message, other, true);
    case msg_lookAt: addMessage(getLabel() + "."); return true;
    default: return RawTarget::perform(message, other);
    }
}

int Item::getVal(Query query) const {
    switch (query) {
    case val_isCreature:
    case val_walkThrough: return false;
    case val_solid: return true;
    case val_inFeature: return parent() ? parent()->getVal(query) : 0;
    case val_floats: return materialTable[getMaterial()].floats;
    case val_notStacking: return !stackFlag;
    case val_stacking: return stackFlag;
    case val_carriedWeight:
    case val_weightInWater:
    case val_money: return sumOfContents(query);
    case val_price: return priceOfContents();
    case val_material: return static_cast<int>(Material::stone);
    case val_sortKey: return gettype() * sortKeysPerClass;
    case val_gender: return getVal(val_pair) ? gender_plural : gender_neuter;
    default: return RawTarget::getVal(query);
    }
}

Target Item::getTarget(Relation relation) const {
    switch (relation) {
    case rel_owner: return owner;
    case rel_holder: return lastHolder();
    default: return RawTarget::getTarget(relation);
    }
}

// Falls back from the holder to the container and at last to the thing itself, so the answer is
// not null; Quantity::detach calls the holder without checking.
Target Item::lastHolder() const {
    if (holder) return holder;
    const Target carrier = getTarget(rel_container);
    return carrier ? carrier : handle();
}

int Item::sumOfContents(Query query) const {
    int sum = 0;
    for (const Target& thing : contents()) sum += thing->getVal(query);
    return sum;
}

int Item::priceOfContents() const {
    int sum = 0;
    for (const Target& thing : contents()) {
        // What belongs to somebody else is left out of the price; two null owners count as equal.
        if (thing->getTarget(rel_owner) == owner) sum += thing->getVal(val_price);
    }
    return sum;
}

void Item::setParent(Target newParent) {
    RawTarget::setParent(newParent);
    // Sent after the link is made, just as msg_leaving is sent before it is cut, so that parent()
    // is set during both.
    if (newParent) act(msg_entered);
}

Target Item::detach(int /*count*/) {
    if (parent()) act(msg_leaving);
    return RawTarget::detach();
}

bool Item::stacksWith(const Target& other) const {
    if (!isLike(other)) return false;
    const auto that = other.as<Item>();
    return stackFlag && that->stackFlag && menuKey == that->menuKey && haveSameOwner(*this, *that);
}

bool Item::mergeWith(const Target& arrival) {
    ASSERT(canPerform(msg_merge, arrival));
    // Read before detach, which cuts the link to the parent.
    const Target place = parent();
    ASSERT(place);

    // A single thing that meets a stack of 3 makes a new stack of 1 + 3 = 4. Both old handles are
    // then redirected to it, so that references held elsewhere reach the stack.
    const Target stack = make<Quantity>(clone(), 1 + arrival->getCount());
    detach();
    handle().replace(stack);
    arrival.replace(stack);
    place->perform(msg_take, stack);
    return true;
}

bool Item::beHandledBy(const Target& handler) {
    return changeHands(msg_handledBy, handler, claimOrTellOwner(*this));
}

// Serves msg_handledBy and msg_setOwner alike. A null creature, the present parent or a refusal
// leaves hands null, and that null is stored: the old owner or holder is cleared, not kept.
bool Item::changeHands(Message message, const Target& creature, bool takesOwnership) {
    if (takesOwnership && creature && creature->istype(tg_player)) setFlag(flag_owned);

    const bool accepted = creature && creature != parent() && canPerform(message, creature);
    const Target hands = accepted ? creature : Target{};
    if (takesOwnership) owner = hands;
    // msg_setOwner leaves the holder alone, so a change of owner does not change who is blamed for
    // a blow.
    if (message == msg_handledBy) holder = hands;

    // To lay hands on a creature is to strike it, which gives no title to what it carries.
    if (message == msg_setOwner || !getVal(val_isCreature)) tellContents(message, hands);
    return true;
}

bool Item::beEatenBy(const Target& eater) {
    const String meal = objectName(handle());
    if (eater->getVal(val_visible) || getVal(val_visible)) addMessage(clause(eater, "eat") + " " + meal + ".");
    if (eater->istype(tg_player)) addMessage(describeTaste(handle(), eater));
    return true;
}

bool Item::hit(const Target& victim) {
    if (getVal(val_visible) || victim->getVal(val_visible)) addMessage(clause(handle(), "hit", victim) + ".");

    // A stack has to know where the blow came from, or its own pieces would go on scattering it for ever.
    AttackRecord attack = getAttack();
    if (!attack.weapon) attack.weapon = handle();
    victim->takeDamage(attack);
    return true;
}

// A thing that has left a creature's hands can still name it through holder, so the blow counts as
// that creature's. With neither a holder nor a creature carrying it, the thing is its own
// attacker.
AttackRecord Item::getAttack() const {
    const Target wielder = holder ? holder : creatureOrNobody(parent());
    return {.values = plainBlow, .attacker = wielder ? wielder : handle(), .weapon = handle()};
}

void Item::takeDamage(const AttackRecord& attack) {
    if (!canAct(msg_portable)) {
        addMessage("Thump.");
        return;
    }
    // Comes before the check for a parent: a thing that lies nowhere is charged for too, though it
    // cannot be knocked away.
    chargeAttacker(attack, handle());
    if (!parent()) return;

    const Point3d location = getLocation();
    const Point push = attack.pushAt(location);
    if (push != Point{}) objectSeams.launchFlight(handle(), location, push);
}
