/*
 * Drives menus through a terminal held in memory and checks what they draw, which command a key
 * yields and where the selection ends up. The selection is the list's own current position, so
 * tests read it from the list and may change the list between keys. How much is redrawn is
 * measured indirectly, by entries that use up random numbers when drawn. Menus live in an inner
 * block where a test checks that their window disappears with them.
 */
#include "screen/menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/random.h"
#include "screen/action.h"
#include "screen/options.h"
#include "support/draw_count.h"
#include "support/memory_terminal.h"
#include "support/printers.h"

namespace {

// Its letter takes a random number each time that it is drawn.
struct FlickeringEntry {
    String text;

    String menuText(int width) const { return fitToWidth(text, width); }
    Image menuKey() const { return {'f', Colour::fire}; }
};

class Menus : public testing::Test {
protected:
    // Names count on from the list's length, so in a list filled from empty entry 12 reads "item
    // 12", which the scrolling test searches for.
    void addEntries(std::string_view letters) {
        for (const char letter : letters) entries.add({nullptr, String("item ") + entries.numData(), letter});
    }
    Command answer(MenuBase& menu, int key) {
        terminal.press(key);
        const Command command = menu.handleKey();
        // Handling a key does not have to update the screen, so the menu is drawn before anything
        // is compared with it.
        menu.draw();
        return command;
    }

    MemoryTerminal terminal;
    List<FunctionItem> entries;
};

TEST_F(Menus, MarksTheSelectionAndPointsTheNextWindowAtIt) {
    List<Action> actions{{msg_eat}, {msg_settleAccount}, {msg_load}};
    // The menu opens on the list's current entry, here the second.
    actions.next();
    {
        Menu<Action> menu(actions, BoxStyle::main, "Trade");
        menu.draw();
        EXPECT_EQ(terminal.textIn({30, 10, 49, 14}), "+-[Trade]----------+\n"
                                                     "| e eat            |\n"
                                                     "|<S Settle account>|\n"
                                                     "| ; load           |\n"
                                                     "+------------------+\n");
        EXPECT_EQ(terminal.colourAt(34, 12), Colour::white);
        // The frame is in column 30 and the '<' in 31, so the cursor rests on the entry's letter.
        EXPECT_EQ(cursorPosition(), Point(32, 12));
        EXPECT_EQ(savedCursor(), Point(39, 12));

        menu.letters = false;
        menu.centred = true;
        // An inactive menu draws no '<' and '>' around its selection.
        menu.setActive(false);
        menu.draw();
        EXPECT_TRUE(terminal.shows("|       eat        |"));
        EXPECT_TRUE(terminal.shows("|  Settle account  |"));
    }
    EXPECT_FALSE(terminal.shows("Trade"));
    EXPECT_EQ(savedCursor(), Point(40, 12));
}

TEST_F(Menus, ALongListScrollsInsideTheBounds) {
    const ScopedMapClip clip;
    addEntries(std::string(30, 'a'));
    Menu<FunctionItem> menu(entries, BoxStyle::main);
    menu.draw();
    // The row counts from the top of the window, which holds 18. A page moves 18 entries but the
    // window stops at the ends: from entry 1 to 19 its top can go no further than 30 - 18 = 12, so
    // the selection lands on row 7. A key that cannot move the selection returns its own command
    // instead of moved.
    struct Step {
        int key;
        Command result;
        int entry, row;
    };
    // clang-format off
    const Step steps[] = {
        {Key::home,     Command::home,     0,  0},
        {Key::pageUp,   Command::pageUp,   0,  0},
        {Key::down,     Command::moved,    1,  1},
        {Key::pageDown, Command::moved,    19, 7},
        {Key::up,       Command::moved,    18, 6},
        {Key::up,       Command::moved,    17, 5},
        {Key::pageDown, Command::moved,    29, 17},
        {Key::pageDown, Command::pageDown, 29, 17},
        {Key::down,     Command::moved,    0,  0},
        {Key::up,       Command::moved,    29, 17},
        {Key::pageUp,   Command::moved,    11, 11},
        {Key::pageUp,   Command::moved,    0,  0},
        {Key::end,      Command::moved,    29, 17},
    };
    // clang-format on
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(answer(menu, step.key), step.result);
        EXPECT_EQ(entries.position(), step.entry);
        EXPECT_EQ(terminal.find("<a item " + std::to_string(step.entry)).y, 4 + step.row);
    }
    // With wrapping off, Down on the last entry stays there and is handed back to the caller.
    menu.wrap = false;
    EXPECT_EQ(answer(menu, Key::down), Command::down);
    EXPECT_EQ(entries.position(), 29);
}

TEST_F(Menus, DrawsOnlyTheRowsThatChanged) {
    const ScopedMapClip clip;
    List<FlickeringEntry> lines;
    for (int i = 0; i < 30; ++i) lines.add({String("line ") + i});
    Menu<FlickeringEntry> menu(lines, BoxStyle::main);
    // The steps share one menu and must run in this order, each starting from what the last one
    // left. The numbers are rows drawn with a letter: a move inside the window costs two, the row
    // left and the row entered, while scrolling or a longer list costs all 18.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { menu.draw(); }, 18}, // a box cut to the map view's 18 rows
        {[&] { menu.draw(); }, 0},
        {[&] { answer(menu, Key::down); }, 2},
        {[&] { answer(menu, Key::pageUp); }, 2},
        {[&] { answer(menu, Key::home); }, 0},
        {[&] { menu.setActive(false), menu.draw(); }, 1},
        {[&] { menu.setActive(true), answer(menu, Key::end); }, 18}, // scrolled
        {[&] { answer(menu, Key::up); }, 2},
        {[&] { menu.letters = false, menu.draw(); }, 0}, // shows no letter to flicker
        {[&] { menu.letters = true, menu.draw(); }, 18},
        {[&] { lines.add({"line 30"}), menu.draw(); }, 18},
        {[&] { menu.redraw(); }, 18},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(drawsMadeBy(step.first, 11), step.second) << "step " << &step - steps;
    }

    answer(menu, Key::down);
    // After piecemeal drawing the text must equal that of a full redraw. Colours are left out,
    // since they change with each drawing.
    const std::string picture = terminal.text();
    menu.redraw();
    EXPECT_EQ(terminal.text(), picture);
}

// Rows that are drawn again are drawn from the top down, as a full drawing draws them, whichever way the selection
// went: two flickering rows take their random numbers in that order.
TEST_F(Menus, DrawsTheRowsThatChangedFromTheTopDown) {
    List<FlickeringEntry> lines{{"upper"}, {"lower"}};
    // Starting on the lower row makes Up and then Down move the selection once in each direction.
    lines.next();
    Menu<FlickeringEntry> menu(lines, BoxStyle::main);
    menu.draw();
    const Point upper = terminal.find("f upper");
    const Point lower = terminal.find("f lower");
    const auto colours = [&] {
        return std::pair(terminal.colourAt(upper.x, upper.y), terminal.colourAt(lower.x, lower.y));
    };

    constexpr std::uint32_t seed = 1; // one that flickers the two letters in different colours
    for (const int key : {Key::up, Key::down}) {
        seedRandom(seed);
        answer(menu, key);
        const auto moved = colours();
        // With equal colours, a swapped order of drawing would go unnoticed.
        ASSERT_NE(moved.first, moved.second);
        // The same seed again, so the full redraw hands out the same random numbers and differs
        // only if the rows take them in another order.
        seedRandom(seed);
        menu.redraw();
        EXPECT_EQ(colours(), moved) << "key " << key;
    }
}

TEST_F(Menus, ALetterChoosesUnlessItOnlyStepsBetweenTwins) {
    // The explicit length keeps the final zero character, giving entry 5 the letter 0. Pressing
    // key 0 must still not choose it.
    addEntries({"aba;c\0", 6});
    Menu<FunctionItem> menu(entries, BoxStyle::main);
    // While one of the twins 0 and 2 is selected, 'a' steps to the other and answers apply. Coming
    // from entry 4 it chooses the first twin with enter. A letter without an entry leaves the
    // selection alone.
    const std::tuple<int, Command, int> steps[] = {
        {'a', Command::apply, 2}, {'a', Command::apply, 0}, {'c', Command::enter, 4}, {'c', Command::enter, 4},
        {'a', Command::enter, 0}, {';', Command::load, 3},  {'z', Command::none, 3},  {0, Command::none, 3},
    };
    for (const auto& [key, result, entry] : steps) {
        EXPECT_EQ(answer(menu, key), result) << key;
        EXPECT_EQ(entries.position(), entry) << key;
    }
    // Without letters, 'c' is no longer matched to an entry and has its ordinary meaning as a
    // command.
    menu.letters = false;
    EXPECT_EQ(answer(menu, 'c'), Command::close);
}

TEST_F(Menus, BackspaceAndDeleteCancelAsTheSettingsSay) {
    addEntries("a");
    Menu<FunctionItem> menu(entries, BoxStyle::main);
    EXPECT_EQ(answer(menu, Key::space), Command::enter);
    EXPECT_EQ(answer(menu, Key::backspace), Command::escape);
    userSettings.backspaceCancels = false;
    // Once it no longer cancels, the key comes back as its own command.
    EXPECT_EQ(answer(menu, Key::backspace), Command::backspace);
    EXPECT_EQ(answer(menu, Key::del), Command::escape);
    userSettings.deleteCancels = false;
    EXPECT_EQ(answer(menu, Key::del), Command::del);
}

TEST_F(Menus, TheListMayChangeAndEmptyBetweenKeys) {
    seedRandom(3);
    const ScopedMapClip clip;
    addEntries("ab");
    {
        Menu<FunctionItem> menu(entries, BoxStyle::main);
        for (int round = 0; round < 1000; ++round) {
            // Rare batches of 25 against frequent single removals let the list both run empty and
            // outgrow the window.
            if (randInt(60) == 0) addEntries(std::string(25, 'c'));
            if (!entries.isEmpty() && coinFlip()) entries.remove();
            const int key = randomElement<int>(
                {Key::up, Key::down, Key::pageUp, Key::pageDown, Key::home, Key::end, Key::enter, 'c'});
            // Enter must not be reported when there is nothing to choose, or a caller would act on
            // a missing entry.
            if (answer(menu, key) == Command::enter) {
                ASSERT_FALSE(entries.isEmpty());
            }
            ASSERT_EQ(menu.visibleRows(), std::min(entries.numData(), 18));
            ASSERT_EQ(terminal.shows("|<"), !entries.isEmpty());
        }
        entries.clear();
        // No key is waiting here: an empty list has to be answered with false straight away.
        EXPECT_FALSE(menu.choose());
    }
    EXPECT_EQ(terminal.text(), std::string(screen_height, '\n'));
}

TEST_F(Menus, AnEntryNeverRunsOverTheFrame) {
    List<MenuString> lines{{"abcdefghijklmnop <rq><rr><rs>"}, {"abcdefghijkl"}};
    Menu<MenuString> menu(lines, BoxStyle::main);
    menu.setFixedRect({1, 1, 14, 4});
    // The frame leaves 12 columns inside. The selected row must keep its '>' in the last of them,
    // and the other text is cut to six letters and two dots.
    menu.draw();
    EXPECT_EQ(terminal.row(2).substr(12), ">|");
    EXPECT_EQ(terminal.row(3), "|   abcdef.. |");
}

} // namespace
