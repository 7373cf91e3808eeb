/*
 * Moves things into the player's keeping through cmdPutInto, which sends whatever needs a
 * container to a menu of containers and the rest straight into the pack. The pick-up command feeds
 * it from the square: a single thing is taken at once, several are offered in a menu, and with
 * none the ground itself may be collected. Other commands can call cmdPutInto too, and the Taking
 * value they pass decides which messages and choices the player gets.
 */
#include "game/commands/pick_up.h"

#include "game/commands/piece_apart.h"
#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "items/makers.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/dialogs.h"
#include "screen/markup.h"

namespace {

void sayLetterOf(const Target& thing) {
    const Image key = thing->getMenuKey();
    addMessage(colourCode(key.colour) + "\\" + key.glyph + "> - " + nameWithArticle(thing, Article::possessive) + ".");
}

// The thing is detached from where it lies before the player takes it. Its letter is told if no
// menu has named it, or if it has an owner even when detached.
void putIntoPack(const Turn& turn, const Target& thing, Taking taking) {
    const Target taken = thing->detach();
    if (taking == Taking::alone || taken->getTarget(rel_owner)) sayLetterOf(taken);
    turn.subject->perform(msg_take, taken);
}

// A thing that was alone gets a line among the messages, while one chosen from a menu gets a
// notice of its own. The hint about bottles is added while it is still due.
void sayNothingHolds(const Target& fluid, Taking taking) {
    if (taking == Taking::alone) {
        addMessage("You have nothing to put " + objectName(fluid, Article::indefinite) + " within.");
    } else {
        showNotice("Error", "You have nothing to put it in.", boxStyles[WindowKind::warning]);
    }
    if (!takeHint(Hint::fluids)) return;
    addMessage("<?" + nameWithArticle(fluid, Article::indefinite) + " and other fluids must be kept within bottles.>");
}

// Each container of a stack takes one measure.
void fill(const Turn& turn, const Target& containers, const Target& fluid) {
    // The number of passes is fixed before the loop, as both counts shrink during it. Three
    // bottles and five measures give three passes, and two measures stay where they were.
    for (int measures = std::min(containers->getCount(), fluid->getCount()); measures > 0; --measures) {
        // Lives for one pass, so a filled container is back in its place before the next is split
        // off.
        const PieceApart container(turn.subject, containers);
        container.piece->perform(msg_take, fluid->detach(1));
    }
}

bool putIntoContainer(const Turn& turn, const Target& fluid, Taking taking) {
    List<Target> entries = chooseItem(turn, msg_load, fluid);
    // With this entry the list cannot be empty when unloading, so the complaint below is for
    // fluids that are being picked up.
    if (taking == Taking::unloading) entries.add(makePlaceholder({'.', Colour::grey}, "discard"));
    if (entries.isEmpty()) {
        sayNothingHolds(fluid, taking);
        return false;
    }

    clearHint(Hint::fluids);
    const Target entry = ThingMenu("Put where?", entries).pick();
    if (const Target containers = thingBehind(entry)) {
        // An entry with no thing behind it is the discard line, and the fluid goes to whatever the
        // player stands in. Backing out gives no entry at all, and the fluid is left alone.
        fill(turn, containers, fluid);
    } else if (entry) {
        turn.subject->parent()->perform(msg_take, fluid->detach());
    }
    // Also reached after backing out: false is kept for having no container to offer.
    return true;
}

bool canBeCollected(Material ground) {
    const Phase phase = materialTable[ground].phase;
    return phase == Phase::liquid || phase == Phase::loose || phase == Phase::thickLiquid;
}

// With nothing lying on the ground, there is still the ground itself.
void cmdPickUp(const Turn& turn) {
    const Material ground = turn.place->getMaterial();
    const String question = "Collect some " + String(materialTable[ground].name) + "? [Y/n]";
    PopupBox box("Collect", question, boxStyles[WindowKind::question]);
    // The material is tested first, so the question is not asked about ground that cannot be
    // collected. Yes is the default answer.
    if (canBeCollected(ground) && askYesNo(box, true)) {
        cmdPutInto(turn, makeFluid(ground), Taking::alone);
    } else {
        addMessage("There is nothing to pick up here.");
    }
}

// Neither the player nor the trap that the player is caught in.
List<Target> portableThings(const Turn& turn) {
    List<Target> things = turn.ground();
    things.eraseIf([&](const Target& thing) { return turn.subject->isWithin(thing) || !thing->canAct(msg_portable); });
    return things;
}

// The turn is charged whatever cmdPutInto answers.
void pickUp(Turn& turn, const Target& thing, Taking taking) {
    cmdPutInto(turn, thing, taking);
    showHint(Hint::inventory);
    turn.spend();
}

} // namespace

void pickUpCommand(Turn& turn) {
    clearHint(Hint::pickUp);
    List<Target> untried = portableThings(turn);
    if (untried.isEmpty()) return cmdPickUp(turn);
    if (untried.numData() == 1) return pickUp(turn, untried.front(), Taking::alone);

    ThingMenu menu("Pick Up", [&] { return untried; });
    bool taken = false;
    while (const Target thing = menu.pick()) {
        // Struck off before the attempt, so each thing is offered once, even if it could not be
        // put anywhere. The menu reads this same list through its lambda.
        untried.erase(thing);
        pickUp(turn, thing, Taking::fromMenu);
        taken = true;
    }
    // The menu puts back the square that it covered as it was, though what showed there may have been taken.
    menu.close();
    if (taken) turn.subject->redraw();
}

bool cmdPutInto(const Turn& turn, const Target& thing, Taking taking) {
    if (thing->getVal(val_needsContainer)) return putIntoContainer(turn, thing, taking);
    putIntoPack(turn, thing, taking);
    return true;
}
