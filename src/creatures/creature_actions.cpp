// A creature's dealings with what is around it: meeting others, doors and traps, taking and dropping.
#include "creatures/creature.h"

#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/player_handle.h"

bool Creature::isHostileTo(Target other) const {
    if (!other) other = thePlayer;
    if (!controller || !other) return false;

    const FoodClasses diet = getVal(val_diet);
    const bool spared = other->getVal(val_kind) == getVal(val_kind) && !(diet & FoodClass::ownKind);
    const bool prey = other != handle() && !spared && (diet & other->getVal(val_foodClass));
    return prey || controller->canPerform(msg_isHostile, other);
}

bool Creature::beBumpedBy(const Target& mover) {
    if (!mover || !isAlive()) return false; // a body in a doorway leaves the bump to the door
    return mover->perform(mover->canPerform(msg_isHostile, handle()) ? msg_fight : msg_chat, handle());
}

bool Creature::operate(const Target& thing, const char* verb, Query difficulty, Message outcome) {
    ASSERT(thing);
    const bool seen = getVal(val_visible);
    if (!succeeded(rollCheck(Skill::athletics, thing->getVal(difficulty)))) {
        if (seen) tellFailure(verb, thing);
        return false;
    }

    if (seen) {
        addMessage(clause(handle(), verb, thing) + ".");
    } else if (thing->getVal(val_visible)) {
        addMessage(objectName(thing) + " " + verbFor(thing, verb) + ".");
    }
    thing->perform(outcome, handle());
    return true;
}

void Creature::tellFailure(const char* verb, const Target& thing) const {
    const String beginning = clause(handle(), "fail");
    addMessage(beginning + " to " + verb + " " + objectName(thing) + ".");
}

// A search never reports success, so that a square offers it to everything that lies there.
bool Creature::search(const Target& hidden) {
    if (!succeeded(rollCheck(Skill::awareness, hidden->getVal(val_findDifficulty)))) return false;
    if (!hidden->perform(msg_reveal, handle()) || !hidden->getVal(val_visible)) return false;

    addMessage(clause(handle(), "find") + " " + nameWithArticle(hidden, Article::indefinite) + ".");
    if (hidden->istype(tg_trap)) showHint(Hint::disarm);
    showHint(Hint::search);
    return false;
}

bool Creature::disarm(const Target& trap) {
    const bool seen = trap->getVal(val_visible);
    if (!succeeded(rollCheck(Skill::mechanics, trap->getVal(val_disarmDifficulty)))) {
        if (seen) tellFailure("disarm", trap);
        return false;
    }

    if (seen) addMessage(clause(handle(), "disarm", trap) + ".");
    trap->perform(msg_handledBy, handle());
    trap->perform(msg_disarmed, handle());
    return true;
}

bool Creature::take(const Target& thing) {
    if (!thing) {
        addMessage("Creatures can only contain non-NULL items.");
        return false;
    }
    if (!Item::perform(msg_take, thing)) return false;
    thing->perform(msg_handledBy, handle());
    return true;
}

bool Creature::pickUp(const Target& thing) {
    if (thing && isWithin(thing)) return false;
    if (thing && getVal(val_visible)) {
        const String beginning = clause(handle(), "pick");
        const String object = objectName(thing);
        addMessage(beginning + " " + (pronounUsed() ? object + " up" : "up " + object) + ".");
    }
    return take(thing);
}

bool Creature::drop(const Target& thing) {
    ASSERT(thing);
    if (const Target place = parent()) {
        // Pieces just split off a stack lie nowhere, and the square tells a shop only of what it sees change hands.
        if (!thing->parent()) thing->setParent(handle());
        place->perform(msg_take, thing);
    }
    thing->perform(msg_handledBy, handle());
    return true;
}

// The holder is known before Item tells an owner, who will ask for it.
bool Creature::noteHandler(const Target& handler) {
    const bool accepted = handler && handler != parent() && canPerform(msg_handledBy, handler);
    holder = accepted ? handler : Target{};
    return Item::perform(msg_handledBy, handler);
}

bool Creature::describeHere() {
    addMessage(nameWithArticle(handle(), Article::indefinite) + " " + beVerbFor(handle()) + " here!");
    return true;
}
