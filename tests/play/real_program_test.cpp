#include "support/played_game.h"
#include "support/pseudo_terminal.h"
#include "support/temporary_directory.h"

namespace {

void quitFromTitleMenu(PseudoTerminal& program) {
    ASSERT_TRUE(program.waitFor("Restore"));
    program.type("q");
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_NE(program.output().find("No errors."), std::string::npos);
}

// The world is another one each time, so the play is kept too short for anything to kill the player.
TEST(RealProgram, AGameIsBegunSavedAndRestoredInANewProcess) {
    const TemporaryDirectory directory;
    {
        PseudoTerminal first;
        ASSERT_TRUE(first.waitFor("New Game"));
        first.type("n" + creationKeys('p'));
        ASSERT_TRUE(first.waitFor("to view the territory map."));
        first.type(" T\r"); // the blank gets past a "--more--", if there is one
        ASSERT_TRUE(first.waitFor("Take Off"));
        first.type("\033");
        ASSERT_TRUE(first.waitUntilGone("Take Off"));
        first.type("    Q");
        quitFromTitleMenu(first);
    }
    PseudoTerminal second;
    ASSERT_TRUE(second.waitFor("Restore"));
    second.type("r");
    ASSERT_TRUE(second.waitFor("Ike the"));
    ASSERT_TRUE(second.waitFor("Empty handed"));
    second.type("  Q");
    quitFromTitleMenu(second);
}

} // namespace
