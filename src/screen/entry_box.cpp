/*
 * Edits one line of text inside a popup, drawing again after each key until Enter. Typed text goes
 * through setValue, which cuts it to maxLength, so draw can take the difference as its count of
 * underscores.
 */
#include "screen/entry_box.h"

#include <cctype>

#include "screen/keys.h"

void EntryBox::setValue(const String& newValue) {
    value = String(newValue.view().substr(0, maxLength));
}

void EntryBox::draw() {
    const WindowStyle& look = windowStyle(style);
    const int underscores = maxLength - value.length();
    const Rectangle line = drawEmpty(text.length() + 1 + maxLength);
    writeAt(line.left() + 1, line.top(), text, look.prompt);
    putChar(' ', Colour::grey);
    if (cursorMode == CursorMode::rightAligned) repeatChar('_', underscores, look.prompt);
    writeString(value, replaceOnFirstKey ? look.prompt : look.text);
    const Point afterValue = cursorPosition();
    if (cursorMode == CursorMode::leftAligned) repeatChar('_', underscores, look.prompt);
    // Right aligned, the cursor rests on the last character: 12 in a field of 5 shows ___12 with
    // the cursor on the 2.
    moveCursor(cursorMode == CursorMode::rightAligned ? afterValue - Point(1, 0) : afterValue);
    saveCursor();
}

String EntryBox::edit(bool clearFirst) {
    if (clearFirst) value = "";
    draw();
    for (int key = getKey(); key != Key::enter; key = getKey()) {
        if (key == Key::backspace) {
            erase();
        } else if (accepts(key)) {
            type(key == '%' ? '/' : static_cast<char>(key));
        }
        draw();
    }
    return value;
}

bool EntryBox::accepts(int key) const {
    if (key == '%') return true;
    // Keys beyond a byte, such as Key::up, must not reach isdigit. A digit is refused only in text
    // mode, another character only in digits mode.
    return Key::isPrintable(key) && inputMode != (std::isdigit(key) ? InputMode::text : InputMode::digits);
}

void EntryBox::type(char character) {
    setValue(replaceOnFirstKey ? String(character) : value + character);
    replaceOnFirstKey = false;
}

void EntryBox::erase() {
    if (!value.isEmpty()) value = String(value.view().substr(0, value.length() - 1));
    // Backspace turns a suggestion into text to edit, so the next key appends.
    replaceOnFirstKey = false;
}
