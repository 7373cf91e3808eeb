#include "screen/dialogs.h"

#include "screen/keys.h"
#include "screen/popup_box.h"

bool askYesNo(const String& title, const String& text, BoxStyle style, bool defaultAnswer) {
    PopupBox box(title, text, style);
    box.draw();
    while (true) {
        const int key = box.waitKey();
        if (key == 'y' || key == 'Y') return true;
        if (key == 'n' || key == 'N' || key == Key::escape) return false;
        if (key == Key::enter || key == Key::space) return defaultAnswer;
    }
}

void showNotice(const String& title, const String& text, BoxStyle style) {
    PopupBox box(title, text, style);
    box.draw();
    box.waitKey();
}
