#include "game/commands/thing_menu.h"

#include <gtest/gtest.h>

#include "objects/temp.h"
#include "support/draw_count.h"
#include "support/memory_terminal.h"

namespace {

// A choice can change a thing's name and nothing else: the next choice shows the new name.
TEST(ThingMenu, ShowsWhatItGathersAnewForEachChoice) {
    MemoryTerminal terminal;
    int apples = 3;
    ThingMenu menu("Eat", [&] {
        return List<Target>{makePlaceholder({'a', Colour::grey}, String(apples) + " apples")};
    });
    for (; apples > 1; --apples) {
        terminal.press('\r');
        ASSERT_TRUE(menu.pick());
        EXPECT_TRUE(terminal.shows(std::to_string(apples) + " apples"));
    }
}

// Its letter flickers, and so takes a random number each time that the row is drawn.
TEST(ThingMenu, DrawsNothingAgainWhenWhatItGathersLooksTheSame) {
    MemoryTerminal terminal;
    String name = "an ember";
    ThingMenu menu("Build", [&] { return List<Target>{makePlaceholder({'e', Colour::fire}, name)}; });
    const auto choose = [&] {
        terminal.press('\r');
        ASSERT_TRUE(menu.pick());
    };
    EXPECT_EQ(drawsMadeBy(choose), 1);
    EXPECT_EQ(drawsMadeBy(choose), 0);
    name = "a cinder";
    EXPECT_EQ(drawsMadeBy(choose), 1);
    EXPECT_TRUE(terminal.shows("a cinder"));
}

} // namespace
