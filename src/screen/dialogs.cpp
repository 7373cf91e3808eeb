/*
 * Blocks on keys until a box is answered or dismissed; the overload that builds its own box passes
 * it to the one that runs the loop.
 */
#include "screen/dialogs.h"

#include "screen/keys.h"

bool askYesNo(const String& title, const String& text, BoxStyle style, bool defaultAnswer) {
    PopupBox box(title, text, style);
    return askYesNo(box, defaultAnswer);
}

bool askYesNo(PopupBox& box, bool defaultAnswer) {
    box.draw();
    // A key that matches none of the tests is ignored.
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
