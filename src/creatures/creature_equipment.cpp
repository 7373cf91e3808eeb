// What a creature wears, wields and rides, and how its guns are reloaded.
#include "creatures/creature.h"

#include <algorithm>

#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/item_classes.h"

namespace {

bool isBlade(const Target& weapon) {
    const auto weaponClass = static_cast<WeaponClass>(weapon->getVal(val_weaponClass));
    return weapon->istype(tg_weapon) && (weaponClass == WeaponClass::knife || weaponClass == WeaponClass::sword);
}

// "holster your pistol", "packs it away"
String puttingAwayPhrase(const Target& wielder, const Target& weapon) {
    const String object = subjectName(weapon, Article::possessive);
    if (weapon->istype(tg_ranged)) return verbFor(wielder, "holster") + " " + object;
    if (isBlade(weapon)) return verbFor(wielder, "sheathe") + " " + object;
    // A pronoun goes before the particle, as in "packs it away", and a noun after it, as in "pack
    // away your club".
    return verbFor(wielder, "pack") + " " + (pronounUsed() ? object + " away" : "away " + object);
}

// "you sheathe your knife and holster your pistol"
String puttingAwayClause(const Target& wielder, const List<Target>& weapons) {
    const String subject = subjectName(wielder);
    List<String> phrases;
    for (const Target& weapon : weapons) phrases.add(puttingAwayPhrase(wielder, weapon));
    return subject + " " + listPhrase(phrases);
}

// "you swap the cap and the goggles for the helmet"
String swappingClause(const Target& wearer, const List<Target>& oldThings, const Target& newThing) {
    const String beginning = clause(wearer, "swap");
    List<String> names;
    for (const Target& thing : oldThings) names.add(subjectName(thing));
    return beginning + " " + listPhrase(names) + " for " + objectName(newThing);
}

bool takesRounds(const Target& weapon, const Target& rounds) {
    return weapon && weapon->canPerform(msg_load, rounds);
}

// The holder's last rounds may have gone into the other weapon by now.
bool loadFrom(const Target& holder, const Target& rounds, const Target& weapon) {
    return rounds->parent() == holder && takesRounds(weapon, rounds) && weapon->perform(msg_load, rounds);
}

bool hasRoom(const Target& weapon) {
    return weapon && weapon->canAct(msg_load);
}

} // namespace

// The first match in the order of worn wins; a null target means that no garment takes the thing.
Target Creature::holderThatTakes(const Target& thing) const {
    for (const Target& garment : worn) {
        if (garment->canPerform(msg_load, thing)) return garment;
    }
    return {};
}

// One piece of the thing becomes the creature's, for the caller to put into a hand or onto the body.
Target Creature::takeOne(const Target& thing) {
    Target piece = thing->detach(1);
    piece->setParent(handle());
    return piece;
}

bool Creature::wear(const Target& thing) {
    ASSERT(thing);
    // What cannot be worn may still be stowed in something worn, as arrows in a quiver. Only when
    // no garment accepts it does the call fail, and then nothing has been changed.
    if (!thing->canAct(msg_wearable)) {
        const Target quiver = holderThatTakes(thing);
        if (!quiver) return false;
        quiver->perform(msg_load, thing);
        thing->perform(msg_handledBy, handle());
        return true;
    }

    const Target garment = takeOne(thing);
    List<Target> inTheWay;
    for (const Target& other : worn) {
        // One shared bit in val_wearPlaces is enough for a conflict, so a garment covering several
        // places can displace several others.
        if (other->getVal(val_wearPlaces) & garment->getVal(val_wearPlaces)) inTheWay.add(other);
    }
    // Added only after the search, or the garment would be found in conflict with itself and be
    // taken off again.
    worn.add(garment);

    // Told first: in the pack the old things may merge into stacks.
    if (!inTheWay.isEmpty() && getVal(val_visible)) addMessage(swappingClause(handle(), inTheWay, garment) + ".");
    for (const Target& other : inTheWay) perform(msg_takeOff, other);
    garment->perform(msg_handledBy, handle());
    return true;
}

// Refuses whatever is neither in a hand nor worn. The qualified call goes straight to RawTarget
// and so passes by the overrides of Creature and Item.
bool Creature::takeOff(const Target& thing) {
    if (thing != primary && thing != secondary && !worn.contains(thing)) return false;
    return RawTarget::perform(msg_take, thing);
}

bool Creature::wield(const Target& thing) {
    if (thing == primary || thing == secondary || isWithin(thing)) return false;
    thing->perform(msg_handledBy, handle());

    List<Target> inTheWay;
    // The weapon in the primary hand must always make way, the secondary one only for a two-handed
    // weapon.
    if (primary) inTheWay.add(primary);
    if (secondary && thing->getVal(val_twoHanded)) inTheWay.add(secondary);

    const bool seen = getVal(val_visible);
    const char* verb = thing->getVal(val_drawn) ? "draw" : "wield";
    String beginning;
    if (seen) {
        // The first half of the sentence is built while the old weapons are still in hand, and
        // finished below once the new one is. Together they read like "you sheathe your knife to
        // wield" and "your axe".
        beginning = inTheWay.isEmpty() ? clause(handle(), verb) : puttingAwayClause(handle(), inTheWay) + " to " + verb;
    }

    // The old weapons leave the hands before primary is assigned; the other way round, the new
    // weapon would be the one put away.
    for (const Target& weapon : inTheWay) perform(msg_take, weapon->detach());
    // From a stack only one piece goes into the hand.
    primary = takeOne(thing);
    if (seen) addMessage(beginning + " " + objectName(primary, Article::possessive) + ".");
    return true;
}

// Only the primary hand is emptied; the secondary weapon stays. The message comes first, while
// primary still names the weapon.
bool Creature::emptyHand() {
    if (!primary) return false;
    if (getVal(val_visible)) addMessage(puttingAwayClause(handle(), {primary}) + ".");
    return perform(msg_take, primary->detach());
}

bool Creature::canSwitchWeapons() const {
    // One weapon is enough, since it can change to the other hand. A two-handed primary weapon
    // rules the switch out.
    return primary ? !primary->getVal(val_twoHanded) : !secondary.isNull();
}

// With both hands empty the swap changes nothing, yet the answer is true. It is false only for a
// two-handed primary weapon. The message is left out when silence is asked for, or when the
// creature has no parent or is not visible.
bool Creature::switchWeapons(bool silently) {
    if (primary && primary->getVal(val_twoHanded)) return false;
    std::swap(primary, secondary);
    if (silently || !parent() || !getVal(val_visible) || (!primary && !secondary)) return true;

    // Two weapons give "now wields a sword and a knife." If only the secondary hand is filled
    // after the swap, the sentence ends in "as a secondary weapon."
    List<String> weapons;
    if (primary) weapons.add(nameWithArticle(primary, Article::indefinite));
    if (secondary) weapons.add(nameWithArticle(secondary, Article::indefinite));
    addMessage(nameWithArticle(handle(), Article::definite) + " now " + verbFor(handle(), "wield") + " " +
               listPhrase(weapons) + (primary ? "." : " as a secondary weapon."));
    return true;
}

bool Creature::ride(const Target& steed) {
    if (mount) {
        addMessage("You are already mounted.");
        return false;
    }
    if (isWithin(steed)) return false;

    mount = takeOne(steed);
    if (getVal(val_visible)) addMessage(clause(handle(), "mount", mount) + ".");
    return Item::perform(msg_mount, steed);
}

bool Creature::dismount() {
    // A copy of its own, so that the message and the last call still have the steed after the
    // drop, whatever becomes of mount.
    const Target steed = mount;
    if (!steed) {
        addMessage("You are not mounted.");
        return false;
    }

    perform(msg_drop, steed);
    if (getVal(val_visible)) addMessage(clause(handle(), "dismount", steed) + ".");
    return Item::perform(msg_dismount, steed);
}

// Looks for a worn ammunition holder with rounds that either weapon would take now, and loads
// nothing.
bool Creature::canReload() const {
    const auto fitsAWeapon = [this](const Target& rounds) {
        return takesRounds(primary, rounds) || takesRounds(secondary, rounds);
    };
    return std::ranges::any_of(worn, [&](const Target& garment) {
        return garment->getVal(val_holdsAmmo) && std::ranges::any_of(garment->contents(), fitsAWeapon);
    });
}

// Offers each load of rounds to the primary weapon first and then to the secondary, holder by
// holder, until both are served or the rounds run out. True means that at least one weapon took
// something.
bool Creature::reload() {
    bool loadedAny = false;
    for (const Target& garment : worn) {
        if (!garment->getVal(val_holdsAmmo)) continue;
        for (const Target& rounds : garment->contents()) {
            const bool loadedPrimary = loadFrom(garment, rounds, primary);
            const bool loadedSecondary = loadFrom(garment, rounds, secondary);
            // An empty hand counts as having no room, so a creature with one weapon stops at the
            // first load that fits. If the primary weapon loads but the secondary still has room
            // and refuses these rounds, the search goes on and loadedAny remembers the success.
            if ((loadedPrimary || !hasRoom(primary)) && (loadedSecondary || !hasRoom(secondary))) return true;
            loadedAny = loadedAny || loadedPrimary || loadedSecondary;
        }
    }
    return loadedAny;
}

bool Creature::tellsTime() const {
    const auto isTimepiece = [](const Target& thing) { return thing && thing->canAct(msg_tellsTime); };
    return isTimepiece(primary) || isTimepiece(secondary) || std::ranges::any_of(worn, isTimepiece);
}
