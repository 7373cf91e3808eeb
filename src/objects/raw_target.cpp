/*
 * Supplies the default behaviour that game objects inherit: copying, saving and loading, answering
 * messages and queries, and comparing. Messages arrive at perform, which hands moves to the
 * containment methods and passes news of entering and leaving on to the contents. Many queries are
 * answered by asking the contents or the parent in turn, so one call may travel down or up the
 * tree of objects.
 */
#include "objects/raw_target.h"

#include <algorithm>

#include "core/noun_phrase.h"
#include "objects/grammar.h"
#include "objects/target_list.h"
#include "rules/world_size.h"

// Neither the parent link nor self is copied. The clones go straight into the list, because insert
// would need a handle that this object does not have yet; setSelf gives them their parent later.
RawTarget::RawTarget(const RawTarget& other) : Viewable(other.image), flags(other.flags) {
    if (!other.inventory) return;
    makeInventory();
    for (const Target& thing : *other.inventory) inventory->add(thing->clone());
}

RawTarget::RawTarget(ObjectReader& in) : Viewable(Image::load(in)), flags(in.uint32()) {
    parentLink.load(in);
    if (!in.flag()) return;
    makeInventory();
    // The serial comes from the reader: self is still null here, so serial() cannot be used.
    loadContents(in.serial(), *inventory);
}

void RawTarget::save(Writer& out) const {
    // An empty list must be saved as no contents, since loadContents rejects a count of zero.
    const bool hasContents = inventory && !inventory->isEmpty();
    image.save(out);
    out.uint32(flags);
    parentLink.save(out);
    out.flag(hasContents);
    if (hasContents) saveContents(serial(), *inventory);
}

String RawTarget::getLabel(int width) const {
    String phrase =
        nounPhrase(getName(NameForm::label), getCount(), getVal(val_massNoun), getVal(val_pair), Article::indefinite);
    return phrase.abbreviate(width);
}

bool RawTarget::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_drop: return true;
    // The other is the thing to be taken. It is refused when this object lies inside it, the same
    // rule by which insert prevents a ring.
    case msg_take: ASSERT(other && other != handle()); return !isWithin(other);
    default: return false;
    }
}

bool RawTarget::perform(Message message, Target other) {
    switch (message) {
    case msg_reinsert: return reinsert();
    case msg_drop: return remove(other);
    case msg_take: return insert(other);
    case msg_entered:
    case msg_leaving: tellContents(message, other); return true;
    default: return false;
    }
}

int RawTarget::getVal(Query query) const {
    switch (query) {
    case val_isEmpty: return contents().isEmpty();
    case val_walkThrough:
    case val_passable: return allAnswer(contents(), query);
    case val_anyChild: return anyAnswers(contents(), query);
    case val_living: return getVal(val_visible) && canAct(msg_reachInside) && anyAnswers(contents(), query);
    case val_visible: return canAct(msg_isVisible);
    // A parent link that is still unresolved answers 0, so this query never causes the link to be
    // resolved. Otherwise the question climbs until some holder's override answers it.
    case attrib_on_level: return parentLink.isResolved() && !parentLink.isNull() && parent()->getVal(query);
    case val_weightInWater: return getVal(val_carriedWeight);
    default: return 0;
    }
}

Target RawTarget::getTarget(Relation relation) const {
    switch (relation) {
    case rel_parent: return parent();
    case rel_container: return parent() ? parent()->getTarget(relation) : Target{};
    case rel_feature: return parent()->getTarget(relation);
    default: return {};
    }
}

Point3d RawTarget::getLocation() const {
    const Target place = parent();
    return place ? place->getLocation() : OFF_MAP;
}

Level* RawTarget::getLevel() const {
    return parent()->getLevel();
}

void RawTarget::redraw() {
    if (const Target place = parent()) place->redraw();
}

Order RawTarget::compare(const Target& other) const {
    const int ownKey = getVal(val_sortKey);
    const int otherKey = other->getVal(val_sortKey);
    if (ownKey == otherKey) return Order::equal;
    return ownKey < otherKey ? Order::before : Order::after;
}

bool RawTarget::isLike(const Target& other) const {
    if (gettype() != other->gettype()) return false;
    const auto that = other.as<RawTarget>();
    if (contents().isEmpty()) return that->contents().isEmpty();

    // The lists are compared pair by pair in their sorted order. A stack of 3 against one of 5
    // makes the objects differ, even if the two stacks could merge.
    const auto stackOneForOne = [](const Target& own, const Target& theirs) {
        return own->getCount() == theirs->getCount() && own->stacksWith(theirs);
    };
    return flags == that->flags && std::ranges::equal(contents(), that->contents(), stackOneForOne);
}

int RawTarget::getSkill(Skill /*skill*/, SkillSum /*sum*/) const {
    UNREACHABLE();
}

void RawTarget::changeSkill(Skill /*skill*/, int /*amount*/) {
    UNREACHABLE();
}

AttackRecord RawTarget::getAttack() const {
    return {.attacker = handle(), .weapon = handle()};
}

Target rerollUntilNamed(Target object, const String& wanted) {
    constexpr int mostTries = 1000;
    const String wantedInCapitals = wanted.upper();
    for (int tries = 0; tries < mostTries; ++tries) {
        // The change comes before the comparison, so even an object that already has the wanted
        // name is mutated at least once. After the last failed try it keeps whatever kind it then
        // has.
        object->act(msg_mutate);
        if (nameWithArticle(object, Article::indefinite).upper() == wantedInCapitals) break;
    }
    return object;
}
