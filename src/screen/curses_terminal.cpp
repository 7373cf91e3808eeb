// The only file that talks to curses.
#include "screen/curses_terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <sys/ioctl.h>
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
constexpr const char* keypadEnterSequence = "\033OM"; // many terminal descriptions leave it out

volatile std::sig_atomic_t hungUp = 0;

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

int readCode() {
    while (!hungUp) {
        errno = 0;
        const int code = wgetch(stdscr);
        if (code != ERR) return code;
        if (errno != EINTR) break;
    }
    fatal("The terminal has gone away.");
}

class CursesTerminal final : public Terminal {
public:
    void loadPalette() {
        if (has_colors()) start_color();
        for (int index = 0; index < paletteSize; ++index) attributes[index] = defineColour(index);
    }

    void wipe() override { wclear(stdscr); }

    // All blanks are alike, so that one of another colour costs no output.
    void put(Point cell, Image image) override {
        const bool visible = image.glyph != ' ' && image.colour != Colour::black;
        const chtype shown = visible ? static_cast<chtype>(image.glyph) | attributes[paletteIndex(image.colour)] : ' ';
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
        return translateKey(code);
    }

private:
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

// A hang-up only interrupts the wait for a key, so that a save in progress is still finished.
void catchHangUp() {
    struct sigaction action {};
    action.sa_handler = [](int) { hungUp = 1; };
    sigaction(SIGHUP, &action, nullptr);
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
    catchHangUp();
    // The size is the terminal's own, whatever LINES and COLUMNS say.
    use_env(false);
    use_tioctl(true);
    if (!newterm(nullptr, stdout, stdin)) fatal(sizeNeeded() + "; the kind that TERM names is unknown.");
    setBeforeFatal(leaveCurses);
    if (!tigetstr("cup")) fatal(sizeNeeded() + "; this one cannot move its cursor.");
    raw();
    typeahead(-1); // or a waiting key would cut a refresh short
    cursesTerminal.loadPalette();
    attachTerminal(&cursesTerminal);
}

void initKeyboard() {
    keypad(stdscr, true);
    noecho();
    nonl();
    set_escdelay(escapeDelayMilliseconds);
    define_key(keypadEnterSequence, KEY_ENTER);
}

void closeScreen() {
    leaveCurses();
    for (int y = 1; y <= screen_height; ++y) {
        const String line = rowText(y);
        if (!line.isEmpty()) std::puts(line.c_str());
    }
    attachTerminal(nullptr);
}
