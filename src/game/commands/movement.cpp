/*
 * Turns commands into moves in two stages. A command alters the turn's destination and sets its
 * wish to move, and carryOutMove, run after it, lets an unruly mount change both and then tries to
 * enter the square. What stands in the way decides the outcome: the thing that holds the player,
 * the square itself, or nothing. Walking on in one direction is instead handed to an activity
 * inserted into the actor.
 */
#include "game/commands/movement.h"

#include "core/random.h"
#include "creatures/walk_dir.h"
#include "game/commands/turn.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "world/map.h"

namespace {

int randomStep() {
    return randInt(3) - 1;
}

// On a failed piloting check the stray is added to the destination that the command left, so it
// can bend a step as well as start one.
void controlMount(Turn& turn) {
    const Target mount = turn.subject->getTarget(rel_mount);
    if (!mount) return;
    if (succeeded(turn.subject->rollCheck(Skill::piloting, mount->getSkill(Skill::piloting, withAttribute)))) return;

    turn.dest.z = turn.subject->getLocation().z; // the command may have taken the stairs
    turn.dest.addy(randomStep());
    turn.dest.addx(randomStep());
    // Needed when the command asked for no move, since carryOutMove would otherwise ignore the
    // stray.
    turn.moveWanted = true;
    addMessage("You lose control of " + objectName(mount, Article::possessive));
}

// Each of these three answers whether it took the player's time.
bool struggleWith(const Target& holder, const Target& player) {
    const Message wayOut = holder->isTrap();
    if (wayOut == msg_none) {
        addMessage("You cannot move!");
        return false;
    }
    player->perform(wayOut, holder);
    return true;
}

bool bumpInto(const Target& square, const Target& player) {
    const Message bump = square->getBumpMessage();
    if (bump == msg_none) {
        addTransientMessage("You cannot move there!");
        return false;
    }
    return square->perform(bump, player);
}

// The present holder must let go before the new square is asked to take the player, so someone
// caught in a trap struggles with it and does not bump into what lies beyond.
bool tryToMove(const Target& player, Point3d dest) {
    const Target holder = player->getTarget(rel_parent);
    if (!holder->canPerform(msg_drop, player)) return struggleWith(holder, player);

    const Target square = Map::getTile(dest);
    if (!square->canPerform(msg_take, player)) return bumpInto(square, player);

    square->perform(msg_take, player); // under no RefreshPause: a trap there can kill, and that waits for a key
    return true;
}

} // namespace

void stepCommand(Turn& turn) {
    turn.dest += Point3d(commandToDirection(turn.command).offset(), 0);
    // Assigned and not just set, so a step off the map cancels the move.
    turn.moveWanted = limits.contains(turn.dest);
    if (!turn.moveWanted) addMessage("Nothing of interest lies in that direction.");
}

void moveCommand(Turn& turn) {
    addTransientMessage("Move: Use cursor keys to select a direction.");
    flushMessages();
    const Command direction = getDirectionCommand();
    if (direction == Command::escape) return addTransientMessage("Move cancelled.");
    turn.actor->insert(newWalkDir({.subject = turn.subject}, commandToDirection(direction)));
}

void carryOutMove(Turn& turn) {
    // Must come first, since it may change both values that are tested next. The limits are tested
    // again because a stray can lead off the map.
    controlMount(turn);
    if (!turn.moveWanted || !limits.contains(turn.dest)) return;
    // Replaces the cost so far and does not add to it. A move that took no time leaves the cost as
    // it was.
    if (tryToMove(turn.subject, turn.dest)) turn.cost = timeTaken(turn.subject);
}
