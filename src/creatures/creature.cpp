// A creature's record, its species, what it holds, and the table of contents of its messages.
#include "creatures/creature.h"

#include <algorithm>

#include "core/random.h"
#include "core/save_files.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/temp.h"

namespace {

constexpr const char* wornFileExtension = ".CRE";

constexpr int highestLevel = 100;
constexpr int mostExperience = 1'000'000'000;
constexpr int highestSpeed = 100; // any faster and its turns would take no time

// Used for both stat blocks. A speed outside 1 to 100 is refused on loading, and setSpecies keeps
// to the same lower bound.
StatBlock loadStats(Reader& in) {
    const StatBlock stats = StatBlock::load(in);
    in.require(stats.speed >= 1 && stats.speed <= highestSpeed, "speed");
    return stats;
}

// Passes null through, since a hand or the mount may be empty.
Target cloneOf(const Target& thing) {
    return thing ? thing->clone() : Target{};
}

} // namespace

Creature::Creature(const CreatureInit& init) : Item(init.item), sex(init.sex) {}

// Everything held or worn is cloned, so the two creatures share no gear. The missile stays null,
// because the original's would point to a thing that the copy does not have.
Creature::Creature(const Creature& other)
    : Item(other), species(other.species), sex(other.sex), maxStats(other.maxStats), stats(other.stats),
      experience(other.experience), level(other.level), name(other.name), primary(cloneOf(other.primary)),
      secondary(cloneOf(other.secondary)), mount(cloneOf(other.mount)) {
    for (const Target& thing : other.worn) worn.add(thing->clone());
}

// The fields must be read in exactly the order in which save writes them. Worn things come from a
// separate file named after the creature's serial number.
Creature::Creature(ObjectReader& in) : Item(in) {
    name.load(in);
    controller = Target::load(in);
    primary = Target::load(in);
    secondary = Target::load(in);
    mount = Target::load(in);
    species = loadSpecies(in);
    sex = in.enumerator<Sex>(NUM_SEXES);
    maxStats = loadStats(in);
    stats = loadStats(in);
    experience = in.int32In(0, mostExperience);
    level = in.int32In(1, highestLevel);
    // The flag alone decides whether there is a file of worn things to read; without it, the list
    // stays empty.
    if (!in.flag()) return;

    Reader wornFile = readSaveFile(ownFilePath(in.serial(), wornFileExtension));
    loadTargets(wornFile, worn);
}

void Creature::save(Writer& out) const {
    Item::save(out);
    name.save(out);
    controller.save(out);
    primary.save(out);
    secondary.save(out);
    mount.save(out);
    out.enumerator(species);
    out.enumerator(sex);
    maxStats.save(out);
    stats.save(out);
    out.int32(experience);
    out.int32(level);
    // Written even when nothing is worn, as the loading constructor expects it at the end of every
    // record.
    out.flag(!worn.isEmpty());
    if (worn.isEmpty()) return;

    Writer wornFile;
    saveTargets(wornFile, worn);
    writeSaveFile(ownFilePath(serial(), wornFileExtension), wornFile);
}

Creature::~Creature() {
    name.release();
}

std::vector<Target> Creature::gear() const {
    std::vector<Target> things;
    if (primary) things.push_back(primary);
    if (secondary) things.push_back(secondary);
    things.insert(things.end(), worn.begin(), worn.end());
    return things;
}

// Unlike gear, this also counts the mount and the pack.
std::vector<Target> Creature::belongings() const {
    std::vector<Target> things;
    for (const Target* held : {&primary, &secondary, &mount}) {
        if (*held) things.push_back(*held);
    }
    things.insert(things.end(), worn.begin(), worn.end());
    things.insert(things.end(), contents().begin(), contents().end());
    return things;
}

Target Creature::readiedMissile() const {
    // The field may still point to a thing that has since gone elsewhere, so its whereabouts are
    // checked at each call.
    return missile && missile->isWithin(handle()) ? missile : Target{};
}

// Searches the pack, then the worn things, then the hands and the mount, and stops at the first
// find, since a thing is in only one of them. The parameter is a copy, so clearing the missile
// cannot empty it even if the caller passed that very field.
bool Creature::remove(Target thing) {
    thing->perform(msg_handledBy, handle());
    if (thing == missile) missile = {};
    if (Item::remove(thing) || worn.erase(thing)) return true;

    for (Target* held : {&primary, &secondary, &mount}) {
        if (*held != thing) continue;
        *held = {};
        return true;
    }
    return false;
}

// The healthier creature comes first: one with health 5 compared with one of 12 answers "after".
// Anything not of this creature's type is left to Item.
Order Creature::compare(const Target& other) const {
    if (!other->istype(gettype())) return Item::compare(other);
    const int otherHealth = other->getVal(val_health);
    if (stats.health == otherHealth) return Order::equal;
    return stats.health < otherHealth ? Order::after : Order::before;
}

void Creature::modify(int gain) {
    // Clamping the gain instead of the sum avoids overflow. At 999,999,990 a gain of 50 adds only
    // 10, and a negative gain adds nothing. This relies on experience never being above the cap
    // already.
    experience += std::clamp(gain, 0, mostExperience - experience);
}

void Creature::chooseSexIfUnspecified() {
    if (sex == Sex::unspecified) sex = coinFlip() ? Sex::female : Sex::male;
}

// Swaps the old species' share of both stat blocks for the new one and keeps what is the
// creature's own, wounds included. If the rows give health 10 and then 6, a maximum of 14 becomes
// 10 and a current 9 becomes 5. A current 3 becomes -1, and the caller has to deal with that
// death.
bool Creature::setSpecies(Species kind) {
    const SpeciesInfo& row = speciesTable[kind];
    // Must be asked before the stats change, because isAlive reads them. A creature without a
    // species yet does not count as dead, whatever its health.
    const bool dead = species != crInvalid && !isAlive();
    if (dead && row.corpseChance == 0) return false;

    if (species != crInvalid) {
        // speciesInfo looks up the current species, so the old row has to be subtracted before the
        // field is overwritten.
        maxStats -= speciesInfo().stats;
        stats -= speciesInfo().stats;
    }
    species = kind;
    maxStats += row.stats;
    stats += row.stats;
    stats.speed = std::max<std::int8_t>(stats.speed, 1); // a burden may have left less than the old body's share
    // A new row with more health could otherwise bring a corpse back to life: 0 less 5 plus 20
    // would be 15.
    if (dead) stats.health = 0;
    // Depends on the health settled just above: a corpse keeps the colours of its species' image
    // but shows the corpse glyph.
    image = isAlive() ? row.image : row.image.withGlyph(corpseGlyph);
    return true;
}

bool Creature::mutate() {
    const Target self = handle();
    const bool wasAlive = isAlive();
    // Kept for the message. The species can come out unchanged, either because the same one was
    // rolled or because setSpecies refused a corpse, and the wording then differs.
    const Species before = species;
    const bool seen = getVal(val_visible) && getVal(attrib_on_level);
    // Taken before the change, so that the sentence begins with the creature as it was.
    const String subject = seen ? subjectName(self) : String{};

    setSpecies(static_cast<Species>(randInt(NUM_SPECIES)));
    if (seen) {
        const String change = species != before ? verbFor(self, "turn") + " into a "
                                                : verbFor(self, istype(tg_player) ? "feel" : "look") + " like a new ";
        addMessage(subject + " " + change + speciesInfo().name + "!");
    }

    // A wounded creature may not survive a smaller body.
    const AttackRecord strain{.attacker = self, .weapon = self, .deathVerb = "mutated"};
    takeDamage(strain);
    if (wasAlive && !isAlive()) die(strain);
    return Item::perform(msg_mutate, {});
}

bool Creature::canPerform(Message message, const Target& entry) const {
    const Target other = thingBehind(entry);
    // Without a particular thing the question is only whether the action makes sense at all, and
    // the answer is yes. The next helper does the same, but also tells the thing who is asking.
    const auto itAllows = [&other](Message question) { return !other || other->canAct(question); };
    const auto itLetsMe = [&](Message question) { return !other || other->canPerform(question, handle()); };

    switch (message) {
    // A creature cannot take something that it is itself inside, as each would then contain the
    // other.
    case msg_take: return !other || !isWithin(other);
    case msg_readyMissile:
    case msg_chattedTo:
    case msg_seesHere:
    case msg_hearsHere:
    case msg_smellsHere:
    case msg_tastesHere:
    case msg_feelsHere: return true;
    case msg_bump:
    case msg_describeHere: return isAlive();
    case msg_eaten: return !isAlive();
    case msg_open: return itAllows(msg_opened);
    case msg_close: return itAllows(msg_closed);
    case msg_fight: return itAllows(msg_fightable);
    case msg_kick: return itAllows(msg_kickable);
    case msg_read: return itAllows(msg_readBy);
    case msg_search: return itAllows(msg_reveal);
    case msg_disarmTrap: return itAllows(msg_disarmed);
    case msg_mount: return itAllows(msg_mountable);
    case msg_dismount: return itAllows(msg_dismountable);
    // Something that cannot be worn itself still qualifies if a holder will take it.
    case msg_wear: return itAllows(msg_wearable) || holderThatTakes(other);
    case msg_quaff: return itLetsMe(msg_quaffed);
    case msg_chat: return itLetsMe(msg_chattedTo);
    case msg_apply: return itLetsMe(msg_lookThrough);
    case msg_wield: return itLetsMe(msg_wieldable);
    case msg_eat: return canEat(other);
    case msg_switch: return canSwitchWeapons();
    case msg_tellsTime: return tellsTime();
    case msg_isHostile: return isHostileTo(other);
    case msg_reload: return canReload();
    // Hands on the thing itself and not the menu entry, so Item need not look behind it.
    default: return Item::canPerform(message, other);
    }
}

bool Creature::perform(Message message, Target entry) {
    const Target other = thingBehind(entry);
    // An entry was given but nothing stands behind it: this is the choice of an empty hand, which
    // means something only to msg_wield. Every other message fails here.
    if (entry && !other) return message == msg_wield && emptyHand();

    // Cases that test other first answer false when no thing was given. The remaining ones that
    // take a thing pass null on, and the method they call has to cope with it or assert.
    switch (message) {
    case msg_bump: return beBumpedBy(other);
    case msg_open: return operate(other, "open", val_openDifficulty, msg_opened);
    case msg_close: return operate(other, "close", val_closeDifficulty, msg_closed);
    case msg_search: return other && search(other);
    case msg_disarmTrap: return other && disarm(other);
    case msg_take: return take(other);
    case msg_pickUp: return pickUp(other);
    case msg_drop: return drop(other);
    case msg_handledBy: return noteHandler(other);
    case msg_describeHere: return describeHere();

    case msg_eat: return eat(other);
    case msg_eaten: return other && beEaten(other);
    case msg_quaff: return quaff(other);
    case msg_read: return read(other);
    case msg_apply: return apply(other);
    case msg_pay: return other && pay(other);

    case msg_wear: return wear(other);
    case msg_takeOff: return other && takeOff(other);
    case msg_wield: return other && wield(other);
    // Sending any thing along makes the switch silent; which thing it is does not matter.
    case msg_switch: return switchWeapons(!other.isNull());
    case msg_mount: return other && other->istype(tg_mount) ? ride(other) : Item::perform(message, other);
    case msg_dismount: return other && other->istype(tg_mount) ? dismount() : Item::perform(message, other);
    case msg_reload: return reload();

    // A body that is thrown or kicked into somebody hits them as any thing would.
    case msg_fight: return other && (isAlive() ? fight(other, false) : Item::perform(message, other));
    case msg_kick: return other && fight(other, true);
    case msg_shoot: return other && shoot(other);
    case msg_block: return other && block(other);
    case msg_readyMissile: return readyMissile(other);
    case msg_throw: return other && throwMissile(other);
    case msg_killReward: return collectReward(other);

    case msg_wake: return wake();
    case msg_die: return fallAsleep();
    // Both messages share one method, which gets the message itself to tell arriving from leaving.
    case msg_entered:
    case msg_leaving: return changePlace(message, other);
    case msg_actNow: return beHurtBy(other);
    case msg_heal: return heal();
    case msg_swim: return swim();
    case msg_rot: return rot();
    case msg_mutate: return mutate();
    default: return Item::perform(message, other);
    }
}
