// The player's wounds, and the end of a game that one of them brings.
#include "creatures/player.h"
#include "objects/event.h"
#include "objects/game_state.h"
#include "objects/grammar.h"
#include "objects/messages.h"

namespace {

// Whoever owns the place, if they live.
Target heirOf(const Target& player) {
    // The place and its owner may both be missing. Either gap ends in a null heir, for whom dieOf
    // prints nothing.
    const Target place = player->parent() ? player->getTarget(rel_feature) : Target();
    const Target owner = place ? place->getTarget(rel_owner) : Target();
    return owner && owner->getVal(val_alive) ? owner : Target();
}

// A verb given with the attack goes before the one from its values. With "crushed" and an attacker
// labelled "an ogre" the line ends in "were crushed by an ogre.", and without an attacker in "were
// crushed."
String deathLine(const Target& player, const AttackRecord& attack) {
    const String subject = subjectName(player);
    const char* verb = attack.deathVerb ? attack.deathVerb : attack.values.killVerb();
    if (attack.attacker == player) return subject + " " + verb + " " + objectName(player) + ".";
    const String killer = attack.attacker ? " by " + attack.attacker->getLabel() : String();
    return subject + " were " + verb + killer + ".";
}

} // namespace

void Player::takeDamage(const AttackRecord& attack) {
    Creature::takeDamage(attack);
    if (stats.health > 0 && stats.health < maxStats.health) showHint(Hint::rest);
    redraw();
    drawStatus();
    // Only a running game can end here, so a further blow after dieOf has set the state does not
    // play the ending again.
    if (stats.health < 1 && gameState == GameState::running) dieOf(attack);
}

void Player::dieOf(const AttackRecord& attack) {
    gameState = GameState::dead;
    clearGrammar();
    addMessage("<!You die.>");
    if (const Target heir = heirOf(handle())) addMessage(subjectName(heir) + " inherits all of your possessions.");
    addMessage("So long " + getName(NameForm::proper) + ".");
    addMessage(deathLine(handle(), attack));
    flushMessages();
    morePrompt();

    // Drops what is still pending for the player, the hunger message included, so that it does not
    // come due after death.
    unscheduleAction(handle(), msg_any);
    // Has to be told before the next line lets go of it.
    if (controller) controller->act(msg_die);
    controller = {};
}
