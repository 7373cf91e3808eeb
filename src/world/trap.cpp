/*
 * Decides what happens on a trap's square. A thing that arrives reaches lieInWaitFor() through
 * perform(), rolls against the avoid difficulty, and then either slips past or is bitten by
 * springOn(), which makes it the trap's content. Two pieces of state steer the rest: whether the
 * stored image is set, which means found, and sprung, which covers both a trap with a catch and an
 * empty one that was disarmed. A catch lends the trap its image and its bump message. Opening lets
 * the catch go and arms the trap; disarming lets it go and leaves the trap sprung.
 */
#include "world/trap.h"

#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/player_handle.h"

namespace {

constexpr char trapGlyph = '^';
constexpr int openDifficulty = 10;
constexpr int disarmDifficulty = 12;
constexpr int findDifficulty = 12;
constexpr int avoidHiddenDifficulty = 16;
constexpr int avoidKnownDifficulty = 8;
constexpr int emptyWeight = materialTable[Material::iron].density / 5;
constexpr CombatValues bite = CombatValues::single(DamageType::chop, 3, Element::physical, 100);

// What is built on the square, such as a door or stairs, is not portable.
bool canSetOffATrap(const Target& thing) {
    return thing->canAct(msg_portable) && !thing->istype(tg_ammo) && !thing->istype(tg_trap) &&
           !thing->istype(tg_fluid);
}

// The player counts at any health, another creature only above 0. getName() mentions a catch only
// when this is false, so a dead creature is named and a living one is not.
bool isALivingCatch(const Target& thing) {
    return thing->istype(tg_player) || (thing->istype(tg_creature) && thing->getVal(val_health) > 0);
}

void tellWithHints(const String& message) {
    addMessage(message);
    showHint(Hint::disarm);
    showHint(Hint::search);
}

// The player and a stack of more than one take the plural verb. A pronoun stands inside the verb,
// as in "sets it off", and a full name after it, as in "sets off a bear trap".
String setOffSentence(const Target& victim, const Target& trap) {
    const bool isPlayer = victim->istype(tg_player);
    const String subject = subjectName(victim) + " " + conjugate("set", isPlayer || victim->getCount() > 1);
    const String object = objectName(trap, Article::indefinite);
    return (isPlayer ? "<-" : "<+") + subject + (pronounUsed() ? " " + object + " off." : " off " + object + ".");
}

} // namespace

Trap::Trap(const ItemRequest& request) : Item(request) {
    // An unset image is what isHidden() tests, so a new trap starts unfound whatever image the
    // request carried.
    image = {};
}

// Reads in the order in which save() writes: the Item part, then the flag.
Trap::Trap(ObjectReader& in) : Item(in), sprung(in.flag()) {}

void Trap::save(Writer& out) const {
    Item::save(out);
    out.flag(sprung);
}

Target Trap::caught() const {
    return contents().isEmpty() ? Target{} : contents().front();
}

String Trap::getName(NameForm form) const {
    String name = "#bear trap~";
    if (caught() && !isALivingCatch(caught())) name += " containing " + nameWithArticle(caught(), Article::indefinite);
    return name + Item::getName(form);
}

Image Trap::getImage() const {
    return caught() ? caught()->getImage() : getMenuKey();
}

Image Trap::getMenuKey() const {
    return {trapGlyph, sprung ? Colour::grey : Colour::red};
}

Message Trap::getBumpMessage() const {
    return caught() ? caught()->getBumpMessage() : msg_none;
}

bool Trap::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_opened: return sprung;
    case msg_drop: return !sprung;
    case msg_bump: return caught() && caught()->canPerform(message, other);
    case msg_fightable:
    case msg_kickable: return canPerform(msg_isVisible, other);
    case msg_reveal: return isHidden();
    // A known trap can be disarmed while it is armed or holds something. Once it is sprung and
    // empty, nothing is left to disarm.
    case msg_disarmed: return !isHidden() && (!sprung || caught());
    case msg_reachInside:
    case msg_describeHere: return true;
    default: return Item::canPerform(message, other);
    }
}

bool Trap::perform(Message message, Target other) {
    switch (message) {
    case msg_arrived: return lieInWaitFor(other);
    case msg_reveal: return discover();
    case msg_opened: return beOpened();
    case msg_disarmed: return beDisarmed();
    case msg_take: return take(other);
    case msg_describeHere: return describeHere();
    case msg_bump:
    case msg_wake: // a caught creature sleeps and wakes with the level, like any other
    case msg_die: return caught() && caught()->perform(message, other);
    default: return Item::perform(message, other);
    }
}

int Trap::getVal(Query query) const {
    switch (query) {
    case val_openDifficulty: return openDifficulty;
    case val_disarmDifficulty: return disarmDifficulty;
    case val_findDifficulty: return findDifficulty;
    // Knowing of the trap halves the difficulty, from 16 to 8.
    case val_avoidDifficulty: return isHidden() ? avoidHiddenDifficulty : avoidKnownDifficulty;
    case val_aliveUnseen: return isHidden();
    case val_carriedWeight:
    case val_weightInWater: return emptyWeight + Item::getVal(val_carriedWeight);
    case val_material: return static_cast<int>(Material::iron);
    case val_sortKey: return Item::getVal(query) + (caught() ? 0 : 1);
    default: return Item::getVal(query);
    }
}

bool Trap::discover() {
    // Being set is all that counts here, so the stored colour may go stale when sprung changes
    // later.
    image = getMenuKey();
    redraw();
    return true;
}

// False means that the trap was sprung already or that the arrival has left its square. True also
// covers a thing that cannot set it off.
bool Trap::lieInWaitFor(const Target& arrival) {
    // It may have gone on already, into another trap on this square.
    if (sprung || arrival->parent() != parent()) return false;
    if (!canSetOffATrap(arrival)) return true;

    if (succeeded(arrival->rollCheck(Skill::awareness, getVal(val_avoidDifficulty)))) {
        beAvoidedBy(arrival);
    } else {
        springOn(arrival);
    }
    return true;
}

void Trap::beAvoidedBy(const Target& arrival) {
    if (getVal(val_visible)) tellWithHints(clause(arrival, "avoid", handle(), Article::indefinite) + ".");
    discover();
}

void Trap::springOn(const Target& victim) {
    discover();
    if (getVal(val_visible)) tellWithHints(setOffSentence(victim, handle()));

    // Before the bite, or what a dying victim drops would set the trap off again.
    sprung = true;
    // The victim goes inside before it is hurt, so that caught() finds it while takeDamage() runs.
    Item::perform(msg_take, victim);
    victim->takeDamage({.values = bite, .attacker = getTarget(rel_holder), .weapon = handle(), .deathVerb = "trapped"});
    redraw();
}

// Keeps the catch to a single thing: whatever else is put in goes to the square instead.
bool Trap::take(const Target& thing) {
    if (caught()) return parent()->perform(msg_take, thing);
    const bool taken = Item::perform(msg_take, thing);
    redraw();
    return taken;
}

// The square has shown the catch, which may also leave by rotting or being eaten.
bool Trap::remove(Target thing) {
    if (!Item::remove(std::move(thing))) return false;
    redraw();
    return true;
}

// The trap is sprung whenever this runs, so the catch does not set it off as it comes out.
void Trap::releaseCatch() {
    if (const Target thing = caught()) parent()->perform(msg_take, thing);
}

bool Trap::beOpened() {
    // With sprung cleared first, lieInWaitFor() would roll for the released catch again.
    releaseCatch();
    sprung = false;
    return discover();
}

bool Trap::beDisarmed() {
    discover();
    // Takes an armed trap out of action without a bite; one that holds a catch is sprung already.
    sprung = true;
    releaseCatch();
    redraw();
    return true;
}

bool Trap::describeHere() const {
    // An armed trap gives nothing away, yet the message counts as handled. A player who is the
    // catch gets no line either.
    if (!sprung) return true;
    if (!caught()) {
        addMessage("A disarmed trap is here.");
    } else if (caught() != thePlayer) {
        const String name = nameWithArticle(handle(), Article::indefinite);
        if (thePlayer->canAct(msg_seesHere)) {
            addMessage("You see here " + name + ".");
        } else if (thePlayer->canAct(msg_feelsHere)) {
            addMessage("You feel here " + name + ".");
        }
    }
    return true;
}

Target makeTrap() {
    return make<Trap>(ItemRequest{{trapGlyph, Colour::red}});
}
