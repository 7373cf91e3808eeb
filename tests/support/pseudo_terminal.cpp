/*
 * Forks a child onto the slave side of a pseudo-terminal and plays the user on the master side.
 * Keys go in through type; output comes back through receive, which both stores it and feeds the
 * emulator. Only the waits call receive, so the picture is as fresh as the last wait. The exit
 * status is collected once and kept, so no signal is sent to a process that has already been
 * reaped.
 */
#include "support/pseudo_terminal.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/assertion.h"
#include "support/project_paths.h"

namespace {

constexpr std::chrono::seconds patience{60};
constexpr int pollMilliseconds = 5;

[[noreturn]] void becomeTheGame(int terminal, const char* kind) {
    // Only a session leader can take a controlling terminal, so this must come before the ioctl.
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    // The copies lack the close-on-exec flag, so they outlive execl while the original descriptors
    // are closed.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal, stream);
    setenv("TERM", kind, 1);
    execl(gameProgram(), gameProgram(), nullptr);
    // Reached only when execl fails; the parent then sees the exit status as minus SIGABRT.
    std::abort();
}

} // namespace

PseudoTerminal::PseudoTerminal(int width, int height, const char* kind) : emulator(width, height) {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Modes and size are settled before the fork, so the child cannot have altered the first and
    // finds the second in place.
    ASSERT(tcgetattr(slave, &modesAtStart) == 0);
    resize(width, height);
    child = fork();
    ASSERT(child >= 0);
    if (child == 0) becomeTheGame(slave, kind);
}

PseudoTerminal::~PseudoTerminal() {
    if (!hasExited()) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    hangUp();
    close(slave);
}

void PseudoTerminal::type(std::string_view bytes) {
    ASSERT(write(master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
}

void PseudoTerminal::resize(int width, int height) {
    emulator.resize(width, height);
    const winsize size{.ws_row = static_cast<unsigned short>(height), .ws_col = static_cast<unsigned short>(width)};
    ioctl(master, TIOCSWINSZ, &size);
}

void PseudoTerminal::hangUp() {
    if (master >= 0) close(master);
    // The destructor hangs up again after a test has done so; -1 keeps it from closing a
    // descriptor twice.
    master = -1;
}

void PseudoTerminal::signal(int number) {
    if (!hasExited()) kill(child, number);
}

testing::AssertionResult PseudoTerminal::waitFor(std::string_view text) {
    return waitUntil([&] { return shows(text); });
}

testing::AssertionResult PseudoTerminal::waitUntilGone(std::string_view text) {
    return waitUntil([&] { return !shows(text); });
}

testing::AssertionResult PseudoTerminal::waitUntil(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (bool moreMayCome = true; !holds();) {
        if (!moreMayCome || std::chrono::steady_clock::now() > deadline) {
            return testing::AssertionFailure() << "waited in vain; the terminal shows:\n" << emulator.text();
        }
        // This is asked before reading. Asked afterwards, a program that wrote its last words and
        // exited in between would end the wait with them unread.
        const bool running = !hasExited();
        moreMayCome = receive(pollMilliseconds) || running;
    }
    return testing::AssertionSuccess();
}

std::optional<int> PseudoTerminal::waitForExit() {
    if (waitUntil([this] { return hasExited(); })) {
        // The program is gone, but what it wrote last may still lie in the terminal.
        while (receive(0)) {
        }
    }
    return status;
}

bool PseudoTerminal::modesAreAsAtStart() const {
    termios modes{};
    return tcgetattr(slave, &modes) == 0 && modes.c_iflag == modesAtStart.c_iflag &&
           modes.c_oflag == modesAtStart.c_oflag && modes.c_lflag == modesAtStart.c_lflag;
}

bool PseudoTerminal::receive(int milliseconds) {
    pollfd waiting{.fd = master, .events = POLLIN};
    // After a hang-up the descriptor is -1, which poll ignores, so this merely sleeps for the
    // given time.
    if (poll(&waiting, 1, milliseconds) <= 0) return false;
    char bytes[4096];
    const ssize_t count = read(master, bytes, sizeof bytes);
    if (count <= 0) return false;
    const std::string_view arrived(bytes, count);
    received += arrived;
    emulator.feed(arrived);
    return true;
}

bool PseudoTerminal::hasExited() {
    int result = 0;
    if (!status && waitpid(child, &result, WNOHANG) == child) {
        // An exit with 3 gives 3; death by SIGKILL, which is 9, gives -9.
        status = WIFEXITED(result) ? WEXITSTATUS(result) : -WTERMSIG(result);
    }
    return status.has_value();
}
