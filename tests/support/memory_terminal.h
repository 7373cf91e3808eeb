// A terminal in memory, with scripted keys. While it lives the game draws on it; it starts and leaves the screen,
// the preferences and the messages as they are at program start.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/terminal.h"

class MemoryTerminal final : public Terminal {
public:
    MemoryTerminal();
    MemoryTerminal(const MemoryTerminal&) = delete;
    ~MemoryTerminal();

    // The script. "\r" is Enter and "\033" Escape. A key that nobody gives ends the test with the screen's text.
    void type(std::string_view keys);
    void press(int key);
    void press(std::initializer_list<int> keys);
    // Runs when the script has come this far and the game asks for its next key: the way to look at an open window.
    void then(std::function<void()> look);
    int keysLeft() const;

    // Asked whenever the script is empty.
    std::function<int()> keySource;

    // The picture as it would be shown now. Rows count from 1 and have no trailing blanks.
    std::string row(int y) const;
    std::string text() const;
    std::string textIn(Rectangle area) const; // each row ends in a newline
    bool shows(std::string_view wanted) const;
    Point find(std::string_view wanted) const; // (0, 0) when it is not there
    Image cell(int x, int y) const;
    Colour colourAt(int x, int y) const { return cell(x, y).colour; }

    // What has really been sent.
    Image sentCell(int x, int y) const { return sent[y - 1][x - 1]; }
    int flushCount() const { return flushes; }
    int cellsSent() const { return puts; }

private:
    struct Step {
        int key = 0;
        std::function<void()> look; // in place of a key
    };

    void wipe() override;
    void put(Point at, Image image) override;
    void flush(Point cursor) override;
    std::optional<int> readKey() override;

    std::deque<Step> script;
    Image sent[screen_height][screen_width];
    int flushes = 0;
    int puts = 0;
};
