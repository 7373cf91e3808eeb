// A creature in time: sleeping and waking with its level, wounds and healing, swimming, death and decay.
#include "creatures/creature.h"

#include <algorithm>

#include "core/random.h"
#include "objects/event.h"
#include "objects/game_state.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "world/map.h"

namespace {

// Seconds for one hit point, to be divided by the skill of healing.
constexpr int firstHealingEffort = 1000;
constexpr int healingEffort = 500;

constexpr int secondsToRot = 4000;
constexpr int secondsPerStroke = 20;
constexpr CombatValues drowning = CombatValues::single(DamageType::vapor, 20, Element::drown, 10);

// If the action is already scheduled, its earlier time stands and the new delay is ignored.
// Repeated wounds therefore do not put off healing that is already due.
void scheduleOnce(const Target& creature, Message message, int delay) {
    if (!isActionScheduled(creature, message)) scheduleAction(creature, message, delay);
}

} // namespace

void Creature::afterLoading() {
    if (controller == handle()) reportDamagedFile(bodyFile.path(serial()), "impossible controller");
    if (!tearingDown) resumeHealingOrRotting();
}

// A body has one chain of its own at a time: the living heal, the dead rot.
void Creature::resumeHealingOrRotting() {
    if (isAlive()) {
        startHealing(healingEffort);
    } else {
        scheduleOnce(handle(), msg_rot, secondsToRot);
    }
}

// The body's own actions and the mount are resumed even without a controller. The creature joins
// the map's creatures only once its controller has woken too.
bool Creature::wake() {
    resumeHealingOrRotting();
    if (isAlive() && isInWater()) scheduleOnce(handle(), msg_swim, secondsPerStroke);
    if (mount) mount->act(msg_wake);

    if (!controller || !controller->act(msg_wake)) return false;
    Map::addCreature(handle());
    return true;
}

bool Creature::fallAsleep() {
    const Target self = handle();
    Map::removeCreature(self);
    // Just these three chains are stopped, and wake() starts them again as the body's state
    // requires. Other actions go only in the last case below, a dead body without a controller
    // that is not being torn down.
    for (const Message chain : {msg_heal, msg_rot, msg_swim}) unscheduleAction(self, chain);
    if (mount) mount->act(msg_die);

    if (controller) {
        if (!isAlive()) addMessage("Why won't you die?!");
        return controller->act(msg_die);
    }
    if (isAlive() || tearingDown) return false;
    unscheduleAction(self, msg_any);
    return true;
}

// Word of sleep does not reach a body in a bag, nor one that is read back for a question while its level is away.
bool Creature::isOnSleepingLevel() const {
    const Point3d location = getLocation();
    return location != OFF_MAP && !Map::loadedLevelAt(location);
}

bool Creature::changePlace(Message message, const Target& other) {
    // On leaving, the creature is struck off the map before its gear, mount and Item hear of the
    // move. On arrival it is entered first, but only if it has a location on the map.
    if (message == msg_leaving) {
        Map::removeCreature(handle());
    } else if (getLocation() != OFF_MAP) {
        Map::addCreature(handle());
    }
    for (const Target& thing : gear()) thing->perform(message, other);
    if (mount) mount->perform(message, other);
    return Item::perform(message, other);
}

void Creature::takeDamage(const AttackRecord& attack) {
    const int damage = attack.values.rollDamage();
    const bool byAnother = attack.attacker != handle();
    if (byAnother) perform(msg_handledBy, attack.attacker);
    // A body already dead is damaged like any other item and loses a controller it may still have;
    // its health is left alone.
    if (!isAlive()) {
        Item::takeDamage(attack);
        dismissController();
        return;
    }

    stats.health -= damage;
    if (attack.weapon) attack.weapon->modify(damage);
    if (isAlive()) {
        if (damage > 0) startHealing(firstHealingEffort);
        if (attack.attacker && byAnother) perform(msg_actNow, attack.attacker);
    }
    // Runs for a fatal blow too, and before die() drops the belongings and dismisses the
    // controller.
    onStruck();
    if (!isAlive()) die(attack);
}

// The dead, and those who hurt themselves, merely wake their controller, if there is one.
// Otherwise the controller is told whom to act against.
bool Creature::beHurtBy(const Target& attacker) {
    if (!isAlive() || attacker == handle()) return controller && controller->act(msg_wake);
    if (controller) return controller->perform(msg_actNow, attacker);
    addMessage(subjectName(handle()) + " has no brain!");
    return false;
}

void Creature::startHealing(int effort) {
    if (stats.health >= maxStats.health) return;
    // With a healing skill of 10 the first point after a wound takes 1000 / 10 = 100 seconds, and
    // later ones 500 / 10 = 50. The lower bound of 1 prevents a division by zero or a negative
    // delay.
    scheduleOnce(handle(), msg_heal, effort / std::max(1, getSkill(Skill::healing, withAttribute)));
}

bool Creature::heal() {
    if (!isAlive()) return true;
    stats.health = std::min(stats.health + 1, maxStats.health);
    // Books the next point; at full health startHealing() returns at once and the chain ends.
    startHealing(healingEffort);
    return true;
}

bool Creature::isInWater() const {
    const Target place = parent();
    return place && !isOnSleepingLevel() && place->getVal(val_liquidGround);
}

bool Creature::swim() {
    if (!isAlive()) return false;
    if (!isInWater()) return true;

    const Target self = handle();
    // Booked before the damage is dealt. If the creature drowns and vanish() clears its actions,
    // this stroke goes with them; booked afterwards, it would outlive the body.
    scheduleOnce(self, msg_swim, secondsPerStroke);
    if (getVal(val_notBurdened)) {
        if (istype(tg_player)) addMessage(clause(self, "swim") + ".");
        return true;
    }

    const Target water = parent();
    takeDamage({.values = drowning, .attacker = water, .weapon = water, .deathVerb = "drowned"});
    if (istype(tg_player)) addMessage(subjectName(self) + " " + beVerbFor(self) + " drowning!");
    return true;
}

void Creature::dismissController() {
    // The member is emptied before the actor is told to die, so nothing that happens meanwhile can
    // reach it through this creature.
    if (const Target actor = std::exchange(controller, {})) actor->act(msg_die);
}

// The player's death ends the game instead, and leaves everything where it is.
void Creature::die(const AttackRecord& attack) {
    if (istype(tg_player)) return;

    const Target self = handle();
    // Creature's own list: a person's also holds his quest, which is nothing to lie on the ground.
    for (const Target& thing : Creature::belongings()) perform(msg_drop, thing);
    dismissController();
    image.glyph = corpseGlyph;
    unscheduleAction(self, msg_heal);
    onDeath();

    // If randInt(100) gives 0 to 99, a corpseChance of 30 leaves a corpse in 30 deaths of 100. A
    // body without a parent skips the roll and is kept.
    if (parent() && randInt(100) >= speciesInfo().corpseChance) {
        vanish();
    } else {
        scheduleOnce(self, msg_rot, secondsToRot);
        redraw();
    }
    if (attack.attacker) attack.attacker->perform(msg_killReward, self);
}

bool Creature::rot() {
    // While its level is away the corpse does not vanish; rotting is put off by another full
    // period.
    if (isOnSleepingLevel()) {
        scheduleOnce(handle(), msg_rot, secondsToRot);
        return true;
    }
    if (getVal(val_visible)) addMessage(subjectName(handle()) + " rots away.");
    vanish();
    return true;
}

void Creature::vanish() {
    unscheduleAction(handle(), msg_any);
    detach();
}
