/*
 * Plays the game through keys, with the inventory screen open over the map, and checks the places
 * of entries, the moves of the cursor, the menu of actions and the time each costs. Things are
 * given or equipped first and keys played next; then the terminal's text and cursor are compared
 * with what the pack, hands and body really hold. Positions are fixed numbers, so a change in the
 * layout shows up in many tests at once. Most tests leave the screen with Escape, since the turn
 * for what was done inside passes only then.
 */
#include "play/empty_handed.h"
#include "support/draw_count.h"

using testing::HasSubstr;

namespace {

// Kinds handed to scope(). The pack shows the first as "a black spyglass".
constexpr int periscope = 3;
constexpr int kaleidoscope = 4;

// It kills its reader, and is gone.
class DeadlyBook final : public Item {
public:
    DeadlyBook() : Item(ItemRequest{}) {}
    Target clone() override { UNREACHABLE(); }
    // Reading has to be allowed here, or the action could not be chosen for a plain item.
    bool canPerform(Message message, const Target& other) const override {
        return message == msg_readBy || Item::canPerform(message, other);
    }
    bool perform(Message message, Target other) override {
        if (message != msg_readBy) return Item::perform(message, other);
        // The book leaves the pack before the blows fall, so the reader dies while it is already
        // gone and the screen has to cope with both changes at once.
        detach();
        // One blow of 10 need not kill, so it is repeated until val_alive reads zero.
        const CombatValues blow = CombatValues::single(DamageType::bash, 10, Element::physical, 100);
        while (other->getVal(val_alive)) other->takeDamage({.values = blow});
        return true;
    }
};

// Entries on the left have their letters in column 3: the hands in rows 4 and 5, the worn things
// from row 8. The pack has its letters in column 38, from row 4. A thing's name begins two columns
// after its letter, so a sabre in the second hand is found at (5, 5).
class InventoryScreen : public EmptyHanded {
protected:
    // One to a letter, so that they do not stack.
    void giveApples(std::string_view letters) {
        for (const char letter : letters) {
            const Target fruit = apple();
            // The letter is set before the apple is given, because apples that are alike would
            // join a stack on the way in.
            fruit->setMenuKey(letter);
            give(fruit);
        }
    }

    // The text that follows the cursor, which stands on the selected entry's letter.
    std::string selection() const {
        const Point cursor = cursorPosition();
        const std::string text = terminal.textIn({cursor + Point(2, 0), cursor + Point(20, 0)});
        // With nothing but blanks the search gives npos, and npos + 1 is 0, so the result is
        // empty.
        return text.substr(0, text.find_last_not_of(" \n") + 1);
    }

    // The names in the open action menu, whose first entry is selected.
    std::string actions() const {
        std::string names;
        // Reads downwards until "adjust", the last entry in the menus tested here. Row 22 is the
        // limit that ends the loop if it never appears. Both corners count, so a width of 7 takes
        // in the eight letters of "take off".
        for (Point at = cursorPosition() + Point(2, 0); !names.ends_with("adjust,") && at.y <= 22; ++at.y) {
            const std::string text = terminal.textIn({at, at + Point(7, 0)});
            names += text.substr(0, text.find_last_of("abcdefghijklmnopqrstuvwxyz") + 1) + ",";
        }
        return names;
    }
};

TEST_F(InventoryScreen, EmptyPlacesAreShownByEntriesThatAreNoThings) {
    const std::string map = terminal.textIn(mapView);
    play("i");
    EXPECT_EQ(terminal.find("1   none"), Point(3, 4));
    EXPECT_EQ(terminal.find("2   none"), Point(3, 5));
    EXPECT_EQ(terminal.find("-   You are naked."), Point(3, 8));
    EXPECT_EQ(terminal.find("-   Your pack is empty."), Point(38, 4));
    EXPECT_EQ(terminal.find("[Esc:Close]"), Point(11, 22));
    EXPECT_EQ(terminal.find("[Tab:Next Section]"), Point(47, 22));
    EXPECT_EQ(pack() + worn(), "");

    // Enter is tried on the empty entry of each section, with Tab between them.
    EXPECT_EQ(timeOf("\r\t\r\t\r\033"), 0);
    EXPECT_EQ(terminal.textIn(mapView), map);
}

TEST_F(InventoryScreen, TheKeysLeadFromSectionToSection) {
    equip(msg_wield, sabre());
    equip(msg_wear, hat());
    equip(msg_wear, boots());
    giveApples("abcdef");

    // The last key is the empty hand's letter, which chooses it, to no end.
    const std::pair<int, Point> walk[] = {
        {Key::up, {38, 4}},  {Key::left, {3, 4}},     {Key::left, {3, 4}}, {Key::down, {3, 5}},   {Key::right, {38, 5}},
        {Key::end, {38, 9}}, {Key::left, {3, 9}},     {Key::up, {3, 8}},   {Key::right, {38, 8}}, {Key::tab, {3, 8}},
        {Key::up, {3, 5}},   {Key::pageDown, {3, 9}}, {Key::home, {3, 8}}, {Key::pageUp, {3, 4}}, {Key::end, {3, 5}},
        {Key::down, {3, 8}}, {Key::tab, {3, 5}},      {Key::tab, {38, 8}}, {Key::right, {38, 8}}, {Key::tab, {3, 8}},
        {Key::tab, {3, 5}},  {Key::up, {3, 4}},       {'2', {3, 5}},
    };
    // The walk starts at the top of the pack. Tab goes from pack to worn things to hands and round
    // again, and each section keeps its selected row: the pack is left at row 8 and found there
    // again later. Up and Down cross between hands and worn things, as from row 5 to row 8.
    play("i");
    for (const auto& [key, cursor] : walk) {
        play(key);
        ASSERT_EQ(cursorPosition(), cursor) << "after key " << key << "\n" << terminal.text();
    }
}

// Beside the hands lie only the first two rows of the pack; from the third on, the worn things.
TEST_F(InventoryScreen, LeftLandsOnTheEntryAtTheSameRow) {
    equip(msg_wear, hat());
    equip(msg_wear, boots());
    giveApples("abcdefg");

    // One landing for each of the seven apples, in rows 4 to 10. Rows 6 and 7 have no entry beside
    // them and lead to the first worn thing in row 8; row 10 lies below the last one and leads to
    // row 9.
    const Point landings[] = {{3, 4}, {3, 5}, {3, 8}, {3, 8}, {3, 8}, {3, 9}, {3, 9}};
    for (int row = 0; row < std::ssize(landings); ++row) {
        // Opened afresh for each row, so that the steps down are counted from the top.
        play("i");
        for (int step = 0; step < row; ++step) play(Key::down);
        ASSERT_EQ(cursorPosition(), Point(38, 4 + row));
        play(Key::left);
        EXPECT_EQ(cursorPosition(), landings[row]) << "from row " << row << "\n" << terminal.text();
        play("\033");
    }
}

// A vial of water shows in a flickering colour, which takes a random number each time that its row is drawn.
TEST_F(InventoryScreen, AKeyDrawsOnlyTheRowsThatItChanged) {
    giveApples("a");
    give(containing(vial(), makeFluid(Material::water)));
    giveApples("c");
    play("i");
    ASSERT_EQ(selection(), "an apple") << terminal.text();

    // The pack lies a, c, then the vial. A key that moves the selection inside the section draws the two rows
    // once; one that the section hands on, as at the end of the list, draws the selected row inactive and then
    // active.
    const std::pair<int, int> draws[] = {
        {Key::down, 0}, {Key::down, 1}, {Key::down, 2}, {'~', 0},  {Key::tab, 1},
        {Key::tab, 0},  {Key::tab, 1},  {Key::up, 1},   {'\r', 0}, {'\033', 0},
    };
    // From a to c no vial is drawn, from c to the vial it is drawn once, and Down at the end draws
    // it twice. Tab draws it on leaving the pack and on coming back, but not between the other two
    // sections. Opening and closing the action menu over the apple draws nothing.
    for (const auto& [key, expected] : draws) {
        EXPECT_EQ(drawsMadeBy([&] { play(key); }), expected) << "key " << key << "\n" << terminal.text();
    }
    EXPECT_EQ(selection(), "an apple");
    EXPECT_EQ(drawsMadeBy([&] { play("\033"); }), 0);
}

TEST_F(InventoryScreen, TheActionsDependOnTheThingAndItsSection) {
    // Two bullets leave room in the gun, so both loading and unloading are offered.
    equip(msg_wield, containing(revolver(), bullets(2)));
    equip(msg_wear, hat());
    give(apple());

    play("i\r");
    EXPECT_EQ(actions(), "eat,drop,wield,adjust,");
    // Escape closes only the action menu; Tab then goes on to the worn things.
    play("\033\t\r");
    EXPECT_EQ(actions(), "take off,build,drop,adjust,");
    play("\033\t\r");
    EXPECT_EQ(actions(), "load,unload,take off,build,switch,drop,adjust,");
    EXPECT_EQ(timeOf("\033\033"), 0);
}

// Wielding, wearing, eating and taking off are done in one visit, and the clock is compared only
// after the screen has closed.
TEST_F(InventoryScreen, ItFollowsEachActionAndCostsOneTurnForThemAll) {
    give(sabre());
    give(apple());
    give(hat());
    const GameTime before = currentTime();

    play("i\rw2");
    EXPECT_EQ(terminal.find("a sabre"), Point(5, 5));
    // Once the sabre is gone the selection is on the apple, and the hat may lie on either side of
    // it.
    play(terminal.find("an apple").y < terminal.find("a top hat").y ? Key::down : Key::up);
    play("\rW");
    EXPECT_EQ(terminal.find("a top hat"), Point(5, 8));
    EXPECT_NOT_SHOWN("naked");
    EXPECT_THAT(play("\re"), HasSubstr("You eat "));
    EXPECT_SHOWN("Your pack is empty.");
    play("\t\rT");
    EXPECT_SHOWN("You are naked.");
    // The hat is alone in the pack again, so it stands in the first row.
    EXPECT_EQ(terminal.find("a top hat"), Point(40, 4));

    play("\033");
    EXPECT_EQ(currentTime() - before, turnTime());
}

TEST_F(InventoryScreen, ALetterIsGivenKeptAndTakenAway) {
    const Target fruit = give(stackOf(2, apple()));
    const Image ownImage = fruit->getMenuKey();

    play("i\rA");
    EXPECT_SHOWN("New letter?");
    // A cursor key is no letter, so the question stays open until "<" answers it.
    play(Key::up);
    play("<");
    EXPECT_SHOWN("< 2 apples");
    // Escape at the question keeps the old letter; the second try sets z.
    play("\rA\033\rAz");
    // The letter z now opens the entry's actions by itself. Escape keeps it once more, and a blank
    // takes it away, so that the thing's own image returns.
    play("zA\033");
    EXPECT_EQ(fruit->getMenuKey().glyph, 'z');
    play("zA ");
    EXPECT_EQ(fruit->getMenuKey(), ownImage);
}

TEST_F(InventoryScreen, ItComesBackAfterSomethingIsApplied) {
    give(stackOf(2, scope(periscope)));
    const std::string map = terminal.textIn(mapView);
    play("i\ra");
    EXPECT_EQ(selection(), "2 black spyglasses");
    // Applying brings the screen back with the same entry selected; the turn is counted when
    // Escape closes it.
    EXPECT_EQ(timeOf("\033"), turnTime());
    EXPECT_EQ(terminal.textIn(mapView), map);
}

TEST_F(InventoryScreen, AScopeIsTurnedOnThePlayer) {
    give(scope(kaleidoscope));
    play("i\ra\033");
    // The player's own square no longer shows '@', so the player's look has changed, while the
    // kaleidoscope is still in the pack.
    EXPECT_NE(glyphAt({}), '@');
    EXPECT_EQ(pack(), "a kaleidoscope");
}

TEST_F(InventoryScreen, TheMapBeneathItShowsWhatTheActionsChanged) {
    const auto squaresShown = [&] { return std::ranges::count(terminal.textIn(mapView), '.'); };
    give(rerollUntilNamed(makeClothing(), "a pair of eyeglasses"));
    // The move comes before the first count, so that both counts are taken from the same square.
    teleport(here() + Point3d(100, 0, 0));
    const auto withoutGlasses = squaresShown();
    play("i\rW\033");
    EXPECT_GT(squaresShown(), withoutGlasses);
}

TEST_F(InventoryScreen, ItClosesWhenThePlayerDies) {
    give(make<DeadlyBook>());
    EXPECT_THAT(play("i\rr"), HasSubstr("You die."));
    EXPECT_TRUE(game->isOver());
}

} // namespace
