/*
 * Moves things from the pack to the square the player stands on. dropThings runs the menu,
 * askHowMany settles how much of a stack goes, and putDown splits the stack and hands the part
 * over. Both commands share this loop, and differ only in whether it ends after the first drop.
 */
#include "game/commands/drop.h"

#include <algorithm>
#include <cctype>

#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "objects/messages.h"
#include "screen/entry_box.h"

namespace {

constexpr int usualQuantityDigits = 3;

bool isAllDigits(const String& text) {
    // The character is taken as unsigned because std::isdigit is undefined for negative values.
    return std::ranges::all_of(text.view(), [](unsigned char character) { return std::isdigit(character); });
}

int askHowMany(int count) {
    if (count == 1) return count;
    const String all(count);
    EntryBox box("Drop Items", "Quantity? [0.." + all + "]", std::max(all.length(), usualQuantityDigits),
                 InputMode::digits, boxStyles[WindowKind::question]);
    box.setCursorMode(CursorMode::rightAligned);
    box.setValue(all);
    while (true) {
        const String answer = box.edit();
        // Too large a number opens the box again.
        if (isAllDigits(answer) && answer.toInt() <= count) return answer.toInt();
    }
}

// The square takes the things straight from the player: that is how it can tell a shopkeeper what was put down.
void putDown(Turn& turn, const Target& thing, int count) {
    const bool keepsSome = count < thing->getCount();
    const Target part = keepsSome ? thing->detach(count) : thing;
    // Of 10 things with 3 dropped, the 3 become a stack of their own, which must belong to the
    // player before the square takes it.
    if (keepsSome) part->setParent(turn.subject);
    turn.place->perform(msg_take, part);
    turn.spend();
    if (keepsSome) addMessage("You now have " + thing->getLabel() + ".");
}

enum class Drops { one, many };

void dropThings(Turn& turn, const String& title, Drops drops) {
    ThingMenu menu(title, [&] { return turn.pack(); });
    if (menu.isEmpty()) return sayNothingCarried();

    while (const Target thing = menu.pick()) {
        const int count = askHowMany(thing->getCount());
        // Zero means a change of mind: the menu is still open and no turn is spent.
        if (count == 0) continue;
        menu.close();
        putDown(turn, thing, count);
        if (drops == Drops::one) return;
    }
}

} // namespace

void dropCommand(Turn& turn) {
    dropThings(turn, "Drop", Drops::one);
}

void dropMultipleCommand(Turn& turn) {
    dropThings(turn, "Drop Multiple", Drops::many);
}
