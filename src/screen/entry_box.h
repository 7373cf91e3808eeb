// A popup box with a field that the player types into.
#pragma once

#include "screen/popup_box.h"

// Text is letters, punctuation and blanks. In every mode '%' types a '/'.
enum class InputMode { text, digits, textAndDigits };

// Where the value stands among the field's underscores; a bare one has none.
enum class CursorMode { rightAligned, leftAligned, bare };

class EntryBox : public PopupBox {
public:
    EntryBox(const String& title, const String& prompt, int maxLength, InputMode inputMode, BoxStyle style)
        : PopupBox(title, prompt, style), maxLength(maxLength), inputMode(inputMode) {}

    void setCursorMode(CursorMode mode) { cursorMode = mode; }
    void setValue(const String& newValue); // until something is typed, a suggestion that the first key replaces

    void draw() override;

    // Takes keys until Enter. Escape does not cancel.
    String edit(bool clearFirst = false);

private:
    bool accepts(int key) const;
    void type(char character);
    void erase();

    int maxLength;
    InputMode inputMode;
    CursorMode cursorMode = CursorMode::leftAligned;
    String value;
    bool replaceOnFirstKey = true;
};
