// The two boxes that many commands need.
#pragma once

#include "screen/popup_box.h"

// Waits for y or n in either case. Escape is no; Enter and space give the default. The text carries its own "[y/N]".
bool askYesNo(const String& title, const String& text, BoxStyle style, bool defaultAnswer);
bool askYesNo(PopupBox& box, bool defaultAnswer); // the box stays on the screen

// Waits for any key.
void showNotice(const String& title, const String& text, BoxStyle style);
