// The only file that talks to curses.
#include "screen/curses_terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/ioctl.h>
#include <sys/select.h>
#include <unistd.h>

#include "core/assertion.h"
#include "screen/keys.h"
#include "screen/palette.h"
#include "screen/screen.h"
#include "screen/terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace {

constexpr int escapeDelayMilliseconds = 25;
constexpr int hueCount = 8;
constexpr int asciiDelete = 127;

struct KeyForms {
    int code;
    const char* sequences[5]; // each without its leading Escape
};

// A terminal's description knows at most one form of each key, and often not the one that the terminal sends.
// clang-format off
constexpr KeyForms keyForms[] = {
    // code     keypad  others
    {KEY_ENTER, {"OM"}},
    {KEY_UP,    {"Ox",  "OA", "[A"}},
    {KEY_DOWN,  {"Or",  "OB", "[B"}},
    {KEY_RIGHT, {"Ov",  "OC", "[C"}},
    {KEY_LEFT,  {"Ot",  "OD", "[D"}},
    {KEY_HOME,  {"Ow",  "OH", "[H", "[1~", "[7~"}},
    {KEY_END,   {"Oq",  "OF", "[F", "[4~", "[8~"}},
    {KEY_PPAGE, {"Oy",  "[5~"}},
    {KEY_NPAGE, {"Os",  "[6~"}},
    {KEY_B2,    {"Ou",  "OE", "[E", "[G"}},
    {KEY_F(7),  {"[18~"}},
    {KEY_F(8),  {"[19~"}},
};
// clang-format on

constexpr int endingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
volatile std::sig_atomic_t askedToEnd = 0;

String sizeNeeded() {
    return String("Vormaline needs a terminal of at least ") + screen_width + " x " + screen_height;
}

String sizeComplaint(int width, int height) {
    return sizeNeeded() + "; this one is " + width + " x " + height + ".";
}

bool isLargeEnough(int width, int height) {
    return width >= screen_width && height >= screen_height;
}

int translateKey(int code) {
    switch (code) {
    case '\n':
    case KEY_ENTER: return Key::enter;
    case asciiDelete:
    case KEY_BACKSPACE: return Key::backspace;
    case KEY_UP: return Key::up;
    case KEY_DOWN: return Key::down;
    case KEY_LEFT: return Key::left;
    case KEY_RIGHT: return Key::right;
    case KEY_HOME: return Key::home;
    case KEY_END: return Key::end;
    case KEY_PPAGE: return Key::pageUp;
    case KEY_NPAGE: return Key::pageDown;
    case KEY_B2: return '5'; // the middle of the keypad
    case KEY_IC: return Key::insert;
    case KEY_DC: return Key::del;
    case KEY_F(7): return Key::f7;
    case KEY_F(8): return Key::f8;
    default: return code < KEY_MIN ? code : Key::other;
    }
}

// Sets up the colour pair of a palette row, and answers the attributes that show it.
chtype defineColour(int index) {
    const Shade& shade = SCREEN_PALETTE[index];
    const chtype boldIfBright = shade.bright && shade.hue != Hue::black ? A_BOLD : A_NORMAL;
    if (!has_colors() || COLORS < hueCount) return boldIfBright;

    const auto pairShowing = [index](int foreground) -> chtype {
        init_pair(static_cast<short>(index + 1), static_cast<short>(foreground), COLOR_BLACK);
        return COLOR_PAIR(index + 1);
    };
    const int hue = static_cast<int>(shade.hue);
    if (COLORS == 256) return pairShowing(shade.nearestOf256);
    // A direct-colour terminal, with its millions, numbers only the first eight like the others.
    if (COLORS >= 2 * hueCount && COLORS < 256) return pairShowing(shade.bright ? hue + hueCount : hue);
    // Not every terminal makes bold black visible.
    if (shade.hue == Hue::black && shade.bright) return pairShowing(COLOR_WHITE) | A_DIM;
    return pairShowing(hue) | boldIfBright;
}

// Holds back the signals that end a wait and lets them in only during it, so that none is lost just before it.
class KeyWait {
public:
    KeyWait() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGWINCH);
        for (const int number : endingSignals) sigaddset(&held, number);
        sigprocmask(SIG_BLOCK, &held, &usualMask);
    }
    KeyWait(const KeyWait&) = delete;
    ~KeyWait() { sigprocmask(SIG_SETMASK, &usualMask, nullptr); }

    // False when a signal came first.
    bool untilInput() const {
        fd_set input;
        FD_ZERO(&input);
        FD_SET(STDIN_FILENO, &input);
        return pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, nullptr, &usualMask) > 0 || errno != EINTR;
    }

private:
    sigset_t usualMask;
};

int readCode() {
    const KeyWait wait;
    for (bool inputAnnounced = false; !askedToEnd; inputAnnounced = wait.untilInput()) {
        const int code = wgetch(stdscr);
        if (code != ERR) return code;
        if (inputAnnounced) fatal("The terminal has gone away.");
    }
    fatal("Vormaline was told to end.");
}

// After an Escape: true when it began the sequence of a key that curses does not know. The rest is then taken too, or
// its characters would be obeyed as commands.
bool skipUnknownSequence() {
    int code = wgetch(stdscr);
    if (code != '[' && code != 'O') {
        if (code != ERR) ungetch(code);
        return false;
    }
    const auto isParameter = [](int character) { return character >= ' ' && character < '@'; };
    do {
        code = wgetch(stdscr);
    } while (isParameter(code));
    return true;
}

class CursesTerminal final : public Terminal {
public:
    void loadPalette() {
        if (has_colors()) start_color();
        for (int index = 0; index < paletteSize; ++index) attributes[index] = defineColour(index);
        wbkgdset(stdscr, blank());
    }

    void wipe() override { wclear(stdscr); }

    void put(Point cell, Image image) override {
        const bool visible = image.glyph != ' ' && image.colour != Colour::black;
        const chtype shown = visible ? rendered(image) : blank();
        mvwaddchnstr(stdscr, cell.y - 1, cell.x - 1, &shown, 1);
    }

    void flush(Point cursor) override {
        if (isLargeEnough(COLS, LINES)) {
            wmove(stdscr, cursor.y - 1, cursor.x - 1);
        } else {
            werase(stdscr);
            const String notice = String("Too small: enlarge to ") + screen_width + " x " + screen_height + ".";
            mvwaddnstr(stdscr, 0, 0, notice.c_str(), COLS - 1);
        }
        wrefresh(stdscr);
    }

    // Keys that are pressed while the picture cannot be seen are dropped.
    std::optional<int> readKey() override {
        const int code = readCode();
        if (code == KEY_RESIZE || !isLargeEnough(COLS, LINES)) return std::nullopt;
        return code == Key::escape && skipUnknownSequence() ? Key::other : translateKey(code);
    }

private:
    chtype rendered(Image image) const {
        return static_cast<chtype>(image.glyph) | attributes[paletteIndex(image.colour)];
    }

    // All blanks are alike and in the commonest colour, which saves most changes of colour in the output.
    chtype blank() const { return rendered({' ', Colour::grey}); }

    chtype attributes[paletteSize] = {};
};

CursesTerminal cursesTerminal;

void requireSuitableTerminal() {
    winsize size{};
    if (!isatty(STDIN_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) {
        fatal(sizeNeeded() + "; there is no terminal.");
    }
    if (!isLargeEnough(size.ws_col, size.ws_row)) fatal(sizeComplaint(size.ws_col, size.ws_row));
}

// These only end the next wait for a key, so that a save in progress is still finished.
void catchEndingSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { askedToEnd = 1; };
    for (const int number : endingSignals) sigaction(number, &action, nullptr);
}

// Erases first, for the terminals that have no second screen to switch back from.
void leaveCurses() {
    setBeforeFatal(nullptr);
    werase(stdscr);
    wrefresh(stdscr);
    endwin();
}

} // namespace

void initScreen() {
    requireSuitableTerminal();
    catchEndingSignals();
    // The size is the terminal's own, whatever LINES and COLUMNS say.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    if (!newterm(nullptr, stdout, stdin)) fatal(sizeNeeded() + "; the kind that TERM names is unknown.");
    setBeforeFatal(leaveCurses);
    if (!tigetstr("cup")) fatal(sizeNeeded() + "; this one cannot move its cursor.");
    // Until it has once been left and resumed, ncurses writes at every move of the cursor instead of once a refresh.
    endwin();
    wrefresh(stdscr);
    raw();
    typeahead(-1); // or a waiting key would cut a refresh short
    cursesTerminal.loadPalette();
    attachTerminal(&cursesTerminal);
}

void initKeyboard() {
    keypad(stdscr, true);
    noecho();
    nonl();
    nodelay(stdscr, true); // KeyWait does the waiting
    set_escdelay(escapeDelayMilliseconds);
    for (const KeyForms& key : keyForms) {
        for (const char* sequence : key.sequences) {
            if (sequence) define_key((String("\033") + sequence).c_str(), key.code);
        }
    }
}

void closeScreen() {
    leaveCurses();
    for (int y = 1; y <= screen_height; ++y) {
        const String line = rowText(y);
        if (!line.isEmpty()) std::puts(line.c_str());
    }
    attachTerminal(nullptr);
}
