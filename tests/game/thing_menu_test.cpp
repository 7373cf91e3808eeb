#include "game/commands/thing_menu.h"

#include <gtest/gtest.h>

#include "items/makers.h"
#include "objects/quantity.h"
#include "objects/temp.h"
#include "support/draw_count.h"
#include "support/game_test.h"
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

using ThingMenuOfThings = GameTest;

// The menu gathers the same stack each time; what changes is the stack itself, between two choices.
TEST_F(ThingMenuOfThings, ShowsAThingThatChangedWhereItStandsAnew) {
    const Target stack = make<Quantity>(rerollUntilNamed(makeFood(), "an apple"), 3);
    stack->setMenuKey('a');
    ThingMenu menu("Eat", [&] { return List<Target>{stack}; });
    const auto choose = [&] {
        terminal.press('\r');
        ASSERT_EQ(menu.pick(), stack);
    };

    choose();
    EXPECT_TRUE(terminal.shows("a 3 apples")) << terminal.text();
    const Target piece = stack->detach(1);
    choose();
    EXPECT_TRUE(terminal.shows("a 2 apples")) << terminal.text();
    stack->setMenuKey('z');
    choose();
    EXPECT_TRUE(terminal.shows("z 2 apples")) << terminal.text();
}

} // namespace
