/*
 * Prints why the program cannot go on and ends it, after the registered function has had its one
 * chance to restore the terminal.
 */
#include "core/assertion.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/string.h"

namespace {

void (*beforeFatal)() = nullptr;

void runBeforeFatal() {
    // Cleared before the call, so a failure inside that function finds null here and goes on to
    // print instead of calling it again.
    if (auto* giveTerminalBack = std::exchange(beforeFatal, nullptr)) giveTerminalBack();
}

// No destructor may run: a game object that leaves memory writes itself into the save files.
[[noreturn]] void endWithFailure() {
    // _Exit need not write out buffered streams.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void assertionFailed(const char* condition, const char* file, int line) {
    runBeforeFatal();
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, file, line);
    endWithFailure();
}

void fatal(const char* message) {
    runBeforeFatal();
    std::fprintf(stderr, "%s\n", message);
    endWithFailure();
}

void fatal(const String& message) {
    fatal(message.c_str());
}

void setBeforeFatal(void (*giveTerminalBack)()) {
    beforeFatal = giveTerminalBack;
}
