#include "game/commands/inventory_screen.h"

#include <algorithm>

#include "game/commands/inventory_actions.h"
#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/markup.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

constexpr Section allSections[] = {Section::wielded, Section::equipped, Section::pack};

constexpr Rectangle wieldedFrame{1, 3, 35, 6};
constexpr Rectangle equippedFrame{1, 7, 35, 22};
constexpr Rectangle packFrame{36, 3, 80, 22};
constexpr Point closeLabelCentre{17, 22};
constexpr Point nextLabelCentre{57, 22};

Target entryForHand(const Target& weapon, char letter) {
    return weapon ? weapon : makePlaceholder({letter, Colour::grey}, "  none");
}

List<Target> thingsOrRemark(const List<Target>& things, const char* whenEmpty) {
    return things.isEmpty() ? List<Target>{makePlaceholder({'-', Colour::grey}, whenEmpty)} : things;
}

List<Target> entriesOf(const Turn& turn, Section section) {
    switch (section) {
    case Section::wielded: return {entryForHand(turn.primary(), '1'), entryForHand(turn.secondary(), '2')};
    case Section::equipped: return thingsOrRemark(turn.equipped(), "  You are naked.");
    default: return thingsOrRemark(turn.pack(), "  Your pack is empty.");
    }
}

// The keys that move between the sections, or may. A menu hands them on only when it could not move by them: one
// that moved inside it answers "moved", which is any other key.
bool isSectionKey(Command command) {
    switch (command) {
    case Command::up:
    case Command::down:
    case Command::left:
    case Command::right:
    case Command::tab:
    case Command::pageUp:
    case Command::pageDown:
    case Command::home:
    case Command::end: return true;
    default: return false;
    }
}

Section sectionAfter(Section section) {
    switch (section) {
    case Section::wielded: return Section::pack;
    case Section::pack: return Section::equipped;
    default: return Section::wielded;
    }
}

void writeKeyLabel(Point centre, Command command, const char* purpose) {
    const CursorKeeper cursor;
    const String label = "[\\" + keyName(keyOf(command)) + "\\:" + purpose + "]";
    moveCursor(centre - Point(label.visibleLength() / 2, 0));
    writeMarkup(label);
}

// One section's menu, over a list of its own.
struct Panel {
    Panel(const char* title, Rectangle frame) : menu(entries, boxStyles[WindowKind::command], title) {
        menu.setFixedRect(frame);
        menu.wrap = false;
    }

    void select(int index) {
        entries.moveTo(index);
        menu.setSelectedRow(entries.position());
    }
    // The screen row of the selected entry; and selecting the entry on a screen row, or the nearest one that exists.
    int selectedLine() { return firstLine() + menu.selectedRow(); }
    void selectNearLine(int line) { select(line - firstLine()); }
    int firstLine() { return menu.rect().top() + 1; }

    List<Target> entries;
    Menu<Target> menu;
};

class InventoryScreen {
public:
    explicit InventoryScreen(Turn& turn) : turn(turn) {}

    void run();

private:
    Panel& panel(Section section) { return panels[static_cast<int>(section)]; }

    void refillPanels();
    void redrawAll();
    void drawCurrent();
    void setCurrentActive(bool active);
    void close();
    void crossOver(Command command);
    void enterBeside(Section section);
    void enterAt(Section section, int index);
    bool offerActions(const Target& thing);

    Turn& turn;
    Panel panels[std::size(allSections)] = {
        {"Wielded", wieldedFrame}, {"Equipped", equippedFrame}, {"Inventory", packFrame}};
    Section current = Section::pack;
};

void InventoryScreen::run() {
    refillPanels();
    redrawAll();
    Map::refreshWindow();
    while (true) {
        const Command command = panel(current).menu.handleKey();
        if (command == Command::escape) break;
        if (isSectionKey(command)) {
            setCurrentActive(false);
            crossOver(command);
            setCurrentActive(true);
            continue;
        }
        drawCurrent(); // a move inside the section, or a letter, may have moved the selection
        if (command != Command::enter) continue;
        const Target thing = thingBehind(panel(current).entries.get());
        if (!thing) continue; // a placeholder

        const bool completed = offerActions(thing);
        if (!turn.subject->getVal(val_alive)) break;
        if (completed) {
            refillPanels();
            redrawAll();
        }
        flushMessagesKeepingCursor();
        drawCurrent();
    }
}

void InventoryScreen::refillPanels() {
    for (const Section section : allSections) refill(panel(section).entries, entriesOf(turn, section));
}

// Frames and all, since an action may have drawn a square of the map across them. The current section is drawn
// again last, so that the cursor stays on its selection.
void InventoryScreen::redrawAll() {
    for (const Section section : allSections) {
        panel(section).menu.setActive(section == current);
        panel(section).menu.redraw();
    }
    drawCurrent();
}

// Only what changed in it; the labels go back over its frame.
void InventoryScreen::drawCurrent() {
    panel(current).menu.draw();
    writeKeyLabel(closeLabelCentre, Command::escape, "Close");
    writeKeyLabel(nextLabelCentre, Command::tab, "Next Section");
}

void InventoryScreen::setCurrentActive(bool active) {
    panel(current).menu.setActive(active);
    drawCurrent();
}

void InventoryScreen::close() {
    for (Panel& each : panels) each.menu.close();
}

// A menu hands an upward or downward key on only when its selection could go no further that way.
void InventoryScreen::crossOver(Command command) {
    const int lastWorn = panel(Section::equipped).entries.numData() - 1;
    const int lastHand = panel(Section::wielded).entries.numData() - 1;
    if (command == Command::tab) {
        current = sectionAfter(current);
    } else if (current == Section::pack) {
        const bool besideHands = panel(current).selectedLine() < wieldedFrame.bottom();
        if (command == Command::left) enterBeside(besideHands ? Section::wielded : Section::equipped);
    } else if (command == Command::right) {
        enterBeside(Section::pack);
    } else if (current == Section::equipped) {
        if (command == Command::up) enterAt(Section::wielded, lastHand);
        if (command == Command::pageUp || command == Command::home) enterAt(Section::wielded, 0);
    } else {
        if (command == Command::down) enterAt(Section::equipped, 0);
        if (command == Command::pageDown || command == Command::end) enterAt(Section::equipped, lastWorn);
    }
}

void InventoryScreen::enterBeside(Section section) {
    panel(section).selectNearLine(panel(current).selectedLine());
    current = section;
}

void InventoryScreen::enterAt(Section section, int index) {
    panel(section).select(index);
    current = section;
}

// Whether an action was carried out.
bool InventoryScreen::offerActions(const Target& thing) {
    List<Action> actions = actionsFor(turn, thing, current);
    Menu<Action> menu(actions, boxStyles[WindowKind::action], thing->getLabel());
    if (!menu.choose()) return false;

    const Message action = menu.selected().code;
    if (action == msg_apply) {
        menu.close();
        close();
    }
    const bool completed = carryOut(turn, action, thing);
    turn.cost = 0; // the screen takes one turn, however much is done on it
    turn.spend();
    if (!completed) return false;
    for (const Section section : {Section::equipped, Section::pack}) {
        if (section != current) panel(section).select(0);
    }
    return true;
}

} // namespace

void inventoryCommand(Turn& turn) {
    clearHint(Hint::inventory);
    InventoryScreen(turn).run();
    clearMessages();
    // What the screen has put back is the map as it was before the actions.
    if (turn.cost > 0 && turn.subject->getVal(val_alive)) Map::redrawView();
}
