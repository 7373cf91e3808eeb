// Ending the program in order: broken invariants and failures that leave no way to go on.
#pragma once

class String;

// Stays on in release builds, and always evaluates its condition.
#define ASSERT(condition) (static_cast<bool>(condition) ? void() : assertionFailed(#condition, __FILE__, __LINE__))

// Marks a branch that no sound caller reaches.
#define UNREACHABLE() assertionFailed("0", __FILE__, __LINE__)

[[noreturn]] void assertionFailed(const char* condition, const char* file, int line);

// Writes the message as one line on the error stream and ends the program with status 1.
[[noreturn]] void fatal(const char* message);
[[noreturn]] void fatal(const String& message);

// The screen registers here how to give the terminal back before anything is printed. Null for nothing.
void setBeforeFatal(void (*giveTerminalBack)());
