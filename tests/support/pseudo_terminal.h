// The real program, started in the current directory on a real pseudo-terminal. Every wait ends as soon as its
// condition holds; only a test that fails sits out the timeout.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>
#include <termios.h>

#include <gtest/gtest.h>

#include "support/terminal_emulator.h"

// What an xterm sends.
namespace Xterm {
inline constexpr const char* up = "\033OA";
inline constexpr const char* down = "\033OB";
inline constexpr const char* right = "\033OC";
inline constexpr const char* left = "\033OD";
inline constexpr const char* f7 = "\033[18~";
inline constexpr const char* f8 = "\033[19~";
} // namespace Xterm

class PseudoTerminal {
public:
    explicit PseudoTerminal(int width = 80, int height = 25, const char* kind = "xterm-256color");
    PseudoTerminal(const PseudoTerminal&) = delete;
    ~PseudoTerminal(); // kills the program if it still runs

    void type(std::string_view bytes);
    void resize(int width, int height);
    void hangUp();
    void signal(int number);

    // A failure carries the picture.
    [[nodiscard]] testing::AssertionResult waitFor(std::string_view text);
    [[nodiscard]] testing::AssertionResult waitUntilGone(std::string_view text);
    [[nodiscard]] testing::AssertionResult waitUntil(const std::function<bool()>& holds);

    // The exit status; minus the signal's number when one ended the program; nothing when it still runs.
    std::optional<int> waitForExit();

    const TerminalEmulator& picture() const { return emulator; }
    bool shows(std::string_view text) const { return emulator.text().find(text) != std::string::npos; }
    const std::string& output() const { return received; } // every byte so far
    bool modesAreAsAtStart() const;
    pid_t processId() const { return child; }

private:
    bool receive(int milliseconds);
    bool hasExited();

    TerminalEmulator emulator;
    std::string received;
    termios modesAtStart{};
    int master = -1;
    int slave = -1; // held open, so that the terminal and its unread output outlive the program
    pid_t child = -1;
    std::optional<int> status;
};
