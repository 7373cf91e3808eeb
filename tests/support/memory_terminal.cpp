/*
 * Plays the part of a screen and keyboard for the game. Construction attaches it and destruction
 * detaches it, both with fresh preferences and messages. Questions about the picture go to the
 * screen module, while put and flush record what was really sent. Keys come from the script in
 * order, then from keySource, and without either the program is aborted.
 */
#include "support/memory_terminal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "screen/message_rows.h"
#include "screen/options.h"

namespace {

// Null detaches the terminal.
void startAfresh(Terminal* terminal) {
    attachTerminal(terminal);
    resetPreferences();
    resetMessages();
}

} // namespace

MemoryTerminal::MemoryTerminal() {
    // The sent cells get a known content before the game can draw.
    wipe();
    startAfresh(this);
}

MemoryTerminal::~MemoryTerminal() {
    startAfresh(nullptr);
}

void MemoryTerminal::type(std::string_view keys) {
    // Going through unsigned char keeps bytes above 127 positive: \xe9 arrives as key 233.
    for (const unsigned char key : keys) press(key);
}

void MemoryTerminal::press(int key) {
    script.push_back({.key = key});
}

void MemoryTerminal::press(std::initializer_list<int> keys) {
    for (const int key : keys) press(key);
}

void MemoryTerminal::then(std::function<void()> look) {
    script.push_back({.look = std::move(look)});
}

int MemoryTerminal::keysLeft() const {
    // Steps that only look at the screen are not keys.
    return static_cast<int>(std::ranges::count_if(script, [](const Step& step) { return !step.look; }));
}

std::string MemoryTerminal::row(int y) const {
    return rowText(y).c_str();
}

std::string MemoryTerminal::text() const {
    std::string rows;
    for (int y = 1; y <= screen_height; ++y) rows += row(y) + '\n';
    return rows;
}

std::string MemoryTerminal::textIn(Rectangle area) const {
    std::string rows;
    for (const Point at : area.points()) {
        rows += imageShownAt(at).glyph;
        if (at.x == area.right()) rows += '\n';
    }
    return rows;
}

bool MemoryTerminal::shows(std::string_view wanted) const {
    return find(wanted) != Point();
}

Point MemoryTerminal::find(std::string_view wanted) const {
    for (int y = 1; y <= screen_height; ++y) {
        // Searches the full width, so trailing blanks can be matched, but text that runs over two
        // rows is not found. The index counts from 0 and columns from 1.
        const std::size_t index = textIn({1, y, screen_width, y}).find(wanted);
        if (index != std::string::npos) return {static_cast<int>(index) + 1, y};
    }
    return {};
}

Image MemoryTerminal::cell(int x, int y) const {
    return imageShownAt({x, y});
}

void MemoryTerminal::wipe() {
    for (auto& cells : sent) std::ranges::fill(cells, Image{' ', Colour::black});
}

void MemoryTerminal::put(Point at, Image image) {
    // Screen places count from 1 and the array from 0, so (80, 25) is sent[24][79].
    sent[at.y - 1][at.x - 1] = image;
    ++puts;
}

void MemoryTerminal::flush(Point) {
    ++flushes;
}

std::optional<int> MemoryTerminal::readKey() {
    while (!script.empty()) {
        // The step is taken off the script before it runs, so a look may itself add steps.
        const Step step = std::move(script.front());
        script.pop_front();
        if (!step.look) return step.key;
        step.look();
    }
    if (keySource) return keySource();
    // The game cannot be unwound from the middle of a wait.
    std::fflush(stdout);
    std::fprintf(stderr, "The game waits for a key, but the script has run out. The screen:\n%s", text().c_str());
    std::abort();
}
