/*
 * Shows things to the player without spending the turn: the character, the surroundings, memory
 * figures, the list of keys, and refusals for keys of no use. Most answers go out as transient
 * messages or as messages to the player's own object, while the key help builds a menu from
 * commandTable.
 */
#include "game/commands/information.h"

#include "game/commands/targeting.h"
#include "game/commands/turn.h"
#include "objects/catalogue.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/menu.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

String coordinates(Point3d point) {
    // The first number is made a String so that the rest is joined as text; (3, 4, -2) gives
    // "(3,4,-2);".
    return "(" + String(point.x) + "," + point.y + "," + point.z + ");";
}

} // namespace

void characterInfoCommand(const Turn& turn) {
    turn.subject->act(msg_characterInfo);
}

void lookCommand(const Turn& turn) {
    const CursorKeeper cursor;
    addTransientMessage("Look mode.");
    addTransientMessage("<?Use cursor keys to select a target.>");
    // What was selected is ignored, as looking is all that is wanted.
    selectTarget(turn.subject->getLocation().toPoint(), {.finish = Command::self});
    addTransientMessage("Look complete.");
}

void lookAroundCommand(const Turn& turn) {
    turn.subject->act(msg_describeArea);
    turn.subject->act(msg_describeSmell);
}

void memoryCommand(const Turn& turn) {
    addTransientMessage("Catalogue items=" + String(Catalogue::size()) +
                        " Loc3d=" + coordinates(turn.subject->getLocation()) +
                        " Focus=" + coordinates(Map::currentCell()) + " Levels=" + Map::markLoaded(OFF_MAP) + "; ");
}

void showKeyHelp() {
    List<Target> entries;
    for (const CommandKey& row : commandTable) {
        if (!row.listed) continue;
        const Image letter{static_cast<char>(row.key), Colour::grey};
        // The menu lists objects, so each row of text is wrapped in a placeholder.
        entries.add(makePlaceholder(letter, String(row.name).titleCase() + " - " + row.help));
    }
    Menu<Target> menu(entries, boxStyles[WindowKind::main], "Key Help");
    menu.wrap = false;
    // Choosing a row does nothing, so the list stays up until it is cancelled.
    while (menu.choose()) {
    }
}

void refuseUnusedKey(int key) {
    addTransientMessage("Key '\\" + keyName(key) + "' (" + quoted(commandName(key)) +
                        ") not yet implemented or means nothing in this context.");
    showHint(Hint::help);
}

void refuseIllegalKey() {
    // The key is not known here, so the number of Command::none is shown instead.
    addTransientMessage("Illegal command: " + String(static_cast<int>(Command::none)));
    showHint(Hint::help);
}
