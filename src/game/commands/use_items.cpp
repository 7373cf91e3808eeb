/*
 * Carries out the commands that use a single thing. Apply, wear, eat, quaff and read share
 * useSomething, which offers the things that fit the message, performs it on the chosen one and
 * adds the time to the turn. Applying a scope branches off to lookThrough, which needs a square as
 * well. Building has a loop of its own, because a dialogue that changes nothing leads back to the
 * menu. Cancelling costs no time in any of them.
 */
#include "game/commands/use_items.h"

#include "game/commands/piece_apart.h"
#include "game/commands/targeting.h"
#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "objects/messages.h"
#include "objects/temp.h"

namespace {

List<Target> usableThings(const Turn& turn, Message use) {
    List<Target> entries;
    for (const Target& thing : turn.ground()) entries.add(makeLabelled(thing, " (on ground)"));
    entries.append(wieldedEntries(turn));
    // What is worn already is not offered for wearing, though a wielded weapon stays in the list
    // if it fits.
    if (use != msg_wear) entries.append(turn.equipped());
    entries.append(turn.pack());
    return fitFor(turn, use, entries);
}

Target pickThingToUse(const Turn& turn, Message use, const String& verb) {
    ThingMenu menu(verb.titleCase(), usableThings(turn, use));
    // A cancelled menu returns from here too, with a null thing, so the messages below are for an
    // empty list alone.
    if (!menu.isEmpty()) return thingBehind(menu.pick());

    // With nothing to eat on offer, the player's own refusal to eat is told apart from a lack of
    // food.
    if (use == msg_eat && !turn.subject->canAct(msg_eat)) {
        addMessage("You feel no inclination to eat.");
    } else {
        sayNothingTo(verb);
    }
    return {};
}

void lookThrough(Turn& turn, const Target& scope) {
    addTransientMessage("Look at what?"); // shown with the cursor's first report, which would otherwise wipe it
    const Point start = turn.subject->getLocation().toPoint();
    const Target sight = selectTarget(start, {.finish = Command::self, .drawPath = true});
    if (!sight) return;
    scope->perform(msg_lookThrough, sight);
    turn.spend();
}

void useSomething(Turn& turn, Message use, const String& verb) {
    const Target thing = pickThingToUse(turn, use, verb);
    if (!thing) return;
    if (use == msg_apply && thing->istype(tg_scope)) return lookThrough(turn, thing);
    turn.subject->perform(use, thing);
    turn.spend();
}

} // namespace

void applyCommand(Turn& turn) {
    useSomething(turn, msg_apply, "apply");
}

void wearCommand(Turn& turn) {
    useSomething(turn, msg_wear, "wear");
}

void eatCommand(Turn& turn) {
    useSomething(turn, msg_eat, "eat");
}

void quaffCommand(Turn& turn) {
    useSomething(turn, msg_quaff, "quaff");
}

void readCommand(Turn& turn) {
    useSomething(turn, msg_read, "read");
}

void buildCommand(Turn& turn) {
    if (carriesNothing(turn)) return sayNothingCarried();
    // The list is gathered by a function and not fixed, since the menu can be shown again after a
    // dialogue has handled a piece of a stack.
    ThingMenu menu("Build", [&] { return chooseItem(turn, msg_build); });
    if (menu.isEmpty()) return sayNothingTo("build with");

    while (const Target thing = thingBehind(menu.pick())) {
        // The first success ends the command at the cost of one effort; a false answer shows the
        // menu again and costs nothing.
        if (buildOn(turn, thing)) return turn.spend();
    }
}

bool buildOn(const Turn& turn, const Target& thing) {
    // The piece is held in a named local, so that it is kept until the dialogue has given its
    // answer.
    const PieceApart one(turn.subject, thing);
    return one.piece->perform(msg_build, turn.subject);
}
