#include "game/commands/thing_menu.h"

#include <gtest/gtest.h>

#include "objects/temp.h"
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

} // namespace
