// The player's message handler, and moving about.
#include "core/random.h"
#include "creatures/blow.h"
#include "creatures/player.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/dialogs.h"
#include "screen/screen.h"
#include "world/field_of_view.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

constexpr int willpowerForSmallTalk = 5;

// Answers true so that a case in perform can print its line and report success in one return.
bool tell(const String& message) {
    addMessage(message);
    return true;
}

String remarkOnWomensClothing(const Target& garment) {
    switch (randInt(3)) {
    case 0: return "You feel like a new woman!";
    case 1: return subjectName(garment) + " does not fit you very well.";
    default: return "You wonder what your parents would think.";
    }
}

} // namespace

// Picks out the messages that need something more for the player, such as a question or a redraw,
// and leaves the rest to Creature. The handlers have to pass a message on as Creature::perform, by
// its full name: a plain perform would come straight back to this switch.
bool Player::perform(Message message, Target other) {
    switch (message) {
    case msg_mutate: return mutateAndRedraw();
    case msg_shoot:
    case msg_fight: return attack(message, other);
    case msg_pray: return tell("You pray to the Man Jesus.");
    case msg_heal:
    case msg_killReward: return performAndRedraw(message, other);
    case msg_eat:
    case msg_quaff: return nourish(message, thingBehind(other));
    case msg_hunger: return growHungrier();
    case msg_chat: return other && other->perform(msg_chattedTo, handle());
    case msg_chattedTo: return reply();
    case msg_addUnpaid: return addUnpaid(other);
    case msg_removeUnpaid: return removeUnpaid(other);
    case msg_settleAccount: return settleAccount(other);
    case msg_wear:
    case msg_wield:
    case msg_switch:
    case msg_takeOff: return changeGear(message, other);
    case msg_mount:
    case msg_dismount: return climb(message, other);
    case msg_reload: return Creature::perform(message, other) && tell("You reload.");
    case msg_entered:
    case msg_leaving: return cross(message, other);
    case msg_characterInfo: return showCharacterSheet();
    case msg_describeArea:
    case msg_describeSmell: return askPlace(message);
    case msg_describeHere: return true;
    case msg_drawStatus: drawStatus(); return true;
    case msg_updateView: return updateView();
    case msg_checkLevel: return checkLevel();
    default: return Creature::perform(message, other);
    }
}

// Creature's own answer is dropped: these messages count as handled whatever it says.
bool Player::performAndRedraw(Message message, const Target& other) {
    Creature::perform(message, other);
    redraw();
    drawStatus();
    return true;
}

// The species is looked at only after Creature has handled the mutation. A human gets the player's
// glyph, and other species keep the image they have by then. The burden is brought up to date
// before drawStatus shows it.
bool Player::mutateAndRedraw() {
    Creature::perform(msg_mutate, {});
    if (species == Species::human) image.glyph = glyph;
    updateBurden();
    redraw();
    drawStatus();
    return true;
}

bool Player::attack(Message message, const Target& victim) {
    // Only a peaceful victim brings up the question, whose default is no. A refusal ends the
    // attack before Creature hears of it.
    if (isPeaceful(victim) &&
        !askYesNo("Peaceful Target!", "Are you sure? [y/N]", boxStyles[WindowKind::warning], false)) {
        return false;
    }
    return Creature::perform(message, victim);
}

// With willpower 4 the player is speechless, with 5 talks of the weather, and from 6 on is witty.
bool Player::reply() const {
    if (stats.willpower < willpowerForSmallTalk) return tell("You can't think of anything to say.");
    return tell(stats.willpower == willpowerForSmallTalk ? "You discuss the weather." : "You respond wittily.");
}

bool Player::changeGear(Message message, const Target& entry) {
    // Kept for the comparison below: the sight range is built on awareness, so the view has to be
    // worked out again if the gear has altered it.
    const int awareness = getSkill(Skill::awareness, withAttribute);
    const bool done = Creature::perform(message, entry);
    updateBurden(); // it was last weighed when the thing had left the pack and was not yet in hand
    drawStatus();
    if (getSkill(Skill::awareness, withAttribute) != awareness) updateView();

    if (message == msg_wear && sex == Sex::male && entry->getVal(val_sex) == static_cast<int>(Sex::female)) {
        addMessage(remarkOnWomensClothing(thingBehind(entry)));
    }
    return done;
}

// Anything but stairs goes straight to Creature. On stairs the player has already moved when
// Creature gets the message, so the answer is true whatever it says.
bool Player::climb(Message message, const Target& way) {
    const bool byStairs = way && way->istype(tg_stairs);
    if (byStairs) {
        // Worked out before detach, while the player still stands somewhere. Stairs change only
        // the depth: from (12, 7) with a stairs depth of -1 the player arrives at (12, 7, -1).
        const Point3d arrival(getLocation().toPoint(), way->getVal(val_stairsDepth));
        playerLevel.z = arrival.z;
        detach();
        Map::centreView(arrival);
        Map::getTile(arrival)->perform(msg_take, handle());
    }
    return Creature::perform(message, way) || byStairs;
}

bool Player::cross(Message message, const Target& other) {
    ASSERT(getVal(attrib_on_level));
    if (message == msg_entered) Map::centreView(getLocation());
    return Creature::perform(message, other);
}

bool Player::askPlace(Message message) const {
    ASSERT(parent());
    return parent()->act(message);
}

Target Player::detach(int count) {
    // Stays set until checkLevel clears it, so leaving a place counts as moving even before a new
    // one is reached.
    moved = true;
    return Creature::detach(count);
}

void Player::setParent(Target newParent) {
    const RefreshPause pause;
    moved = true;
    Creature::setParent(std::move(newParent));
    // Without a parent there is no location to work from, so playerLevel and the view stay as they
    // were.
    if (!parent()) return;

    // Before the view, whose range depends on the depth.
    playerLevel = Map::cellOf(getLocation());
    updateView();
    restCursorOnMap();
    if (playerLevel.z == 0) showHint(Hint::map);
}

bool Player::updateView() {
    const bool onLevel = getVal(attrib_on_level) != 0;
    const bool underground = onLevel && playerLevel.z != 0;
    // Perception helps only when not underground: with awareness 4 and perception 5 the range is 9
    // at depth 0 and 4 at any other depth. A player who is off the level gets the full sum too,
    // but no field of view is computed then.
    sightRange = getSkill(Skill::awareness, withAttribute) + (underground ? 0 : stats.perception);
    if (onLevel) {
        const RefreshPause pause;
        Map::computeFieldOfView(handle());
    }
    return true;
}

void Player::restCursorOnMap() const {
    moveCursor(Map::screenPosition(getLocation()));
    saveCursor();
}

void Player::daylight(DayPhase phase) const {
    if (phase == DayPhase::night ? playerLevel.z < 0 : !getVal(val_inFeature)) return;
    switch (phase) {
    case DayPhase::dawn: return addMessage("You see the first rays of dawn.");
    case DayPhase::day: return addMessage("The sun has risen.");
    case DayPhase::dusk: return addMessage("The daylight grows faint.");
    case DayPhase::night: return addMessage("The sun sets.");
    }
}
