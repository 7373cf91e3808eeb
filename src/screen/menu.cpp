#include "screen/menu.h"

#include <algorithm>
#include <cctype>

#include "screen/markup.h"
#include "screen/options.h"

namespace {

constexpr int letterWidth = 2; // with its blank

} // namespace

int MenuBase::width() const {
    return widest + (letters ? letterWidth : 0);
}

void MenuBase::setTitle(const String& newTitle) {
    FloatBox::setTitle(newTitle);
    widest = std::max(widest, newTitle.visibleLength());
}

void MenuBase::measureEntries() {
    for (int index = 0; index < entryCount(); ++index) {
        widest = std::max(widest, textOf(index, screen_width).visibleLength());
    }
}

int MenuBase::visibleRows() {
    if (entryCount() != countWhenPlaced) {
        countWhenPlaced = entryCount();
        markDirty();
    }
    return rect().height() - 2;
}

// Leaves no row empty, at either end, that an entry could fill.
void MenuBase::scrollIntoView() {
    if (selection() < 0) select(0);
    const int rows = visibleRows();
    const int entriesFromHere = entryCount() - selection();
    row = std::max(std::min({std::max(row, rows - entriesFromHere), rows - 1, selection()}), 0);
}

// Everything when the box is new, moved or scrolled, or its entries changed in number or in look; else the rows that
// the selection left and reached, or the selected one alone when only the box's activity changed; else nothing.
void MenuBase::draw() {
    scrollIntoView();
    const bool everything = isDirty();
    const bool frameChanges = frameOutOfDate();
    drawFrame();
    if (entryCount() == 0) {
        clearInterior(rect());
        shown = {};
        return moveCursor(rect().topLeft());
    }

    const Shown now = nowShowing();
    const bool highlighted = isActive();
    if (everything || now.first != shown.first || now.letters != shown.letters || now.centred != shown.centred) {
        clearInterior(rect());
        const int rows = std::min(visibleRows(), entryCount() - now.first);
        for (int i = 0; i < rows; ++i) drawRow(i, i == row && highlighted);
    } else if (now != shown || frameChanges) {
        // From the top down, as a full drawing goes: two flickering rows take their random numbers in that order.
        if (shown.row < row) drawRow(shown.row, false);
        drawRow(row, highlighted);
        if (shown.row > row) drawRow(shown.row, false);
    }
    shown = now;

    const Rectangle inside = rect().inset(1);
    moveCursor(highlighted ? inside.topLeft() + Point(1, row) : rect().topLeft());
    // The next window then opens over the selected entry.
    setSavedCursor(cursorPosition() + Point(textOf(selection(), screen_width).visibleLength() / 2, 0));
}

MenuBase::Shown MenuBase::nowShowing() const {
    return {selection(), row, selection() - row, letters, centred};
}

void MenuBase::drawRow(int visibleRow, bool highlighted) {
    const Rectangle inside = rect().inset(1);
    const int y = inside.top() + visibleRow;
    drawEntry(selection() - row + visibleRow, {inside.left(), y, inside.right(), y}, highlighted);
}

// The line's first and last cell are for the markers.
void MenuBase::drawEntry(int index, Rectangle line, bool highlighted) {
    const WindowStyle& look = windowStyle(style);
    const int room = line.width() - 2 - (letters ? letterWidth : 0);
    const String text = textOf(index, room);

    moveCursor(line.topLeft());
    putImageAtCursor(highlighted ? look.markerLeft : Image{' ', Colour::grey});
    if (letters) {
        putImageAtCursor(letterOf(index));
        putChar(' ', Colour::grey);
    }
    if (centred) repeatChar(' ', (room - text.visibleLength()) / 2, Colour::grey);

    // A text with markup can come out of its abbreviation a little too long; it must not run over the frame.
    const ScopedTextClip clip({cursorPosition(), line.bottomRight() + Point(1, 0)});
    writeMarkup(text, highlighted ? look.text : markupColours);
    moveCursor(line.bottomRight());
    putImageAtCursor(highlighted ? look.markerRight : Image{' ', Colour::grey});
}

Command MenuBase::handleKey() {
    const int key = getKey();
    const Command command = keyToCommand(key);
    scrollIntoView();
    switch (command) {
    case Command::up:
    case Command::down:
    case Command::pageUp:
    case Command::pageDown:
    case Command::home:
    case Command::end: return navigate(command);
    case Command::enter:
    case Command::space: return entryCount() > 0 ? Command::enter : Command::none;
    case Command::escape: return command;
    case Command::backspace: return userSettings.backspaceCancels ? Command::escape : command;
    case Command::del: return userSettings.deleteCancels ? Command::escape : command;
    default: return letters && chooseByLetter(key) ? Command::enter : command;
    }
}

bool MenuBase::choose() {
    while (entryCount() > 0) {
        draw();
        const Command command = handleKey();
        if (command == Command::enter) return true;
        if (command == Command::escape) break;
    }
    return false;
}

Command MenuBase::navigate(Command command) {
    if (entryCount() == 0) return command;
    const int current = selection();
    const int last = entryCount() - 1;
    const int page = visibleRows();
    const bool backwards = command == Command::up || command == Command::pageUp || command == Command::home;

    if (current == (backwards ? 0 : last)) {
        const bool wraps = wrap && (command == Command::up || command == Command::down);
        return wraps ? moveSelection(backwards ? last : 0, row) : command;
    }
    switch (command) {
    case Command::up: return moveSelection(current - 1, row - 1);
    case Command::down: return moveSelection(current + 1, row + 1);
    case Command::pageUp: return moveSelection(std::max(current - page, 0), row);
    case Command::pageDown: return moveSelection(std::min(current + page, last), row);
    default: return moveSelection(backwards ? 0 : last, row);
    }
}

Command MenuBase::moveSelection(int index, int newRow) {
    select(index);
    row = newRow;
    scrollIntoView();
    return Command::moved;
}

// The key selects the next entry with that letter. It chooses too, unless it only steps from one such entry to another.
bool MenuBase::chooseByLetter(int key) {
    if (!Key::isPrintable(key)) return false;
    const int start = selection();
    for (int step = 1; step <= entryCount(); ++step) {
        const int index = (start + step) % entryCount();
        if (letterOf(index).glyph != key) continue;
        moveSelection(index, row);
        return std::isalnum(key) && (index == start || letterOf(start).glyph != key);
    }
    return false;
}

String fitToWidth(String text, int width) {
    return text.abbreviate(width);
}

bool FunctionItem::operator<(const FunctionItem& other) const {
    const auto folded = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return folded(key) < folded(other.key) && key < other.key;
}
