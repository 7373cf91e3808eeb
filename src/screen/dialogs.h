// The two boxes that many commands need.
#pragma once

#include "core/string.h"
#include "screen/window_style.h"

// Waits for y or n in either case. Escape is no; Enter and space give the default. The text carries its own "[y/N]".
bool askYesNo(const String& title, const String& text, BoxStyle style, bool defaultAnswer);

// Waits for any key.
void showNotice(const String& title, const String& text, BoxStyle style);
