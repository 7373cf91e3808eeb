// The real terminal.
#pragma once

// Ends the program with one line when there is no terminal, or when it is too small.
void initScreen();
void initKeyboard();

// Gives the terminal back as it was found. Whatever text the screen still holds stays behind as ordinary lines.
void closeScreen();
