#include "objects/stand_ins.h"
#include "objects/temp.h"

using Containment = AmongStandIns;

TEST_F(Containment, ContentsAreSortedAndTheListGoesWithTheLastOfThem) {
    const Target box = thing(Sort::box);
    const Target boots = put(box, thing(Sort::boots));
    const Target coin = put(box, thing(Sort::coin));
    // The boots went in first, yet the coin leads: a Thing's sort key is its place in Sort, coin 0
    // and boots 3.
    EXPECT_EQ(contentsOf(box), "a coin, a pair of boots");

    EXPECT_TRUE(box->perform(msg_drop, coin));
    EXPECT_FALSE(coin->parent());
    // No handle keeps this second box, so it dies at the end of the statement.
    put(thing(Sort::box), boots);
    EXPECT_EQ(box->getInventory(), nullptr);
    EXPECT_FALSE(boots->parent()) << "its new box is gone";
}

TEST_F(Containment, NothingGoesIntoWhatItContains) {
    const Target floor = thing(Sort::box);
    const Target outer = put(floor, thing(Sort::box));
    const Target inner = put(put(outer, thing(Sort::apple)), thing(Sort::box));

    EXPECT_FALSE(inner->canPerform(msg_take, outer));
    EXPECT_FALSE(inner->perform(msg_take, outer));
    EXPECT_FALSE(outer->perform(msg_take, outer));
    EXPECT_EQ(outer->parent(), floor);
    EXPECT_EQ(contentsOf(inner), "");
}

TEST_F(Containment, AWalkSurvivesAHandlerThatEmptiesTheListAndFillsItAgain) {
    const Target box = thing(Sort::box);
    int told = 0;
    for (const Sort sort : {Sort::coin, Sort::apple, Sort::boots}) {
        put(box, thing(sort)).as<Thing>()->onMessage = [&](Message message) {
            if (message != msg_entered) return;
            ++told;
            box->clearInventory();
            put(box, thing(Sort::box));
        };
    }
    box->act(msg_entered);
    // The first handler removes the other two things before they are told, and the box it puts in
    // has no handler.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(contentsOf(box), "a box");
}

TEST_F(Containment, AnObjectOutlivesTheCallThatDropsItsLastHandle) {
    Target coin = thing(Sort::coin);
    // This drops the only handle before Item::perform has run, so the call itself has to keep the
    // coin alive.
    coin.as<Thing>()->onMessage = [&](Message) { coin = {}; };
    coin->act(msg_lookAt);
    EXPECT_EQ(takeMessages(), "A coin.");
}

TEST_F(Containment, ALabelledEntryShowsItsThingAndStandsForIt) {
    const Target apples = stack(Sort::apple, 3);
    const Target entry = makeLabelled(apples, " (ready)");
    EXPECT_EQ(entry.menuText(80), "3 apples (ready)");
    EXPECT_EQ(entry.menuText(10), "3 apples..");
    EXPECT_EQ(entry->getCount(), 3);
    EXPECT_EQ(thingBehind(entry), apples);

    const Target choice = makePlaceholder({'q', Colour::white}, "Quit", 7);
    EXPECT_EQ(choice->getVal(val_entryValue), 7);
    EXPECT_FALSE(thingBehind(choice));
}
