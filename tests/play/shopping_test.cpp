/*
 * Plays the drop and pick-up commands in a shop and checks who ends up with each thing and what is
 * on the bill. openShop comes first, because the keeper it returns is set as the owner of every
 * ware. Two tests run once for each way to drop, starting from a stack of five. The last test
 * presses random keys and compares a census of the player's square with the one taken at the
 * start, so a thing may change places there but not vanish or multiply.
 */
#include <map>
#include <random>

#include "creatures/human.h"
#include "generation/house.h"
#include "play/empty_handed.h"
#include "support/flat_world.h"
#include "world/level.h"

using testing::HasSubstr;
using testing::Not;

namespace {

struct WayToDrop {
    const char* name;
    const char* keys;    // drop the first thing in the pack, which is a stack
    const char* closing; // leave the command, unless it ends by itself
    int dropped;         // of five
};

// The player stands in a shop, whose keeper has no mind of his own.
class Shopping : public EmptyHanded, public testing::WithParamInterface<WayToDrop> {
protected:
    // The keeper is put down before the house is made, because the house takes him as part of its
    // Init. Its floor is the whole level but for the border, so whatever the tests drop lies
    // inside the shop.
    static Target openShop() {
        const Target keeper = put(makeHuman(HumanType::salesman), {2, 0});
        Level* level = thePlayer->getLevel();
        const Rectangle floor = level->getBorderRect().inset(1);
        level->addFeature(
            make<House>(House::Init{{{}, floor, level, keeper}, HouseKind::hardware, 1, House::staysWhole}));
        return keeper;
    }

    static Target waresOf(const Target& keeper, int count) {
        const Target wares = stackOf(count, stiletto());
        // The owner is set before the stack is put down, so it never lies on the square as
        // something free to take.
        wares->perform(msg_setOwner, keeper);
        return put(wares);
    }

    // Everything that is said until the player's next turn.
    std::string drop(const char* answer = "") {
        // Each play returns only its own messages, so the three parts are joined. The answer has
        // to come between them, while the question raised by the drop is still open.
        std::string said = play(GetParam().keys);
        said += play(answer);
        return said + play(GetParam().closing);
    }

    static int stilettosIn(const Target& place) {
        int count = 0;
        // A stack counts for as many as it holds, and the melee test leaves out the apple. Only
        // what lies directly in the place is seen, not what is inside a container.
        for (const Target& thing : place->contents()) count += thing->istype(tg_melee) ? thing->getCount() : 0;
        return count;
    }
};

TEST_P(Shopping, WhatIsDroppedIsBought) {
    const Target keeper = openShop();
    give(stackOf(5, stiletto()));
    give(apple());

    EXPECT_THAT(drop("y"), HasSubstr("I'll pay "));
    EXPECT_GT(thePlayer->getVal(val_money), 0);
    // The sold pieces now belong to the keeper and so read as unpaid, while the rest stay the
    // player's own. With AllButOne, four lie on the square and one is left in the pack.
    EXPECT_EQ(stilettosIn(square()), GetParam().dropped);
    EXPECT_THAT(ground(), HasSubstr("(unpaid, "));
    EXPECT_EQ(stilettosIn(thePlayer), 5 - GetParam().dropped);
    EXPECT_THAT(pack(), Not(HasSubstr("unpaid")));
}

TEST_P(Shopping, AWareIsBilledWhenTakenAndDeductedWhenPutBack) {
    const Target keeper = openShop();
    give(apple());
    waresOf(keeper, 5);
    EXPECT_THAT(play(","), HasSubstr("Only $7.50 for "));

    // Two wares already lie there when the others come back, so OnePiece must leave 2 + 1 = 3 on
    // the square, none of them still on the bill.
    waresOf(keeper, 2);
    EXPECT_THAT(drop(), HasSubstr("Deducted."));
    EXPECT_EQ(stilettosIn(square()), 2 + GetParam().dropped);
    for (const Target& thing : square()->contents()) EXPECT_FALSE(thePlayer->canPerform(msg_removeUnpaid, thing));
    const Target kept = thePlayer->contents().front();
    // After a partial drop the first thing in the pack is the remaining stilettos, still owed for.
    // When all five are gone it is the apple, which was never billed.
    EXPECT_EQ(thePlayer->canPerform(msg_removeUnpaid, kept), GetParam().dropped < 5);
}

// The first Enter picks the top row and the second accepts the whole stack, unless a digit gives
// another number: "d\r4\r" leaves one of five. The menus opened by D and i stay open after the
// drop, so they need an Escape. From the inventory no number is asked for.
const WayToDrop waysToDrop[] = {
    {"Whole", "d\r\r", "", 5},
    {"OnePiece", "d\r1\r", "", 1},
    {"AllButOne", "d\r4\r", "", 4},
    {"WholeOfMultiple", "D\r\r", "\033", 5},
    {"PartOfMultiple", "D\r2\r", "\033", 2},
    {"FromTheInventory", "i\rd", "\033", 5},
};
// The empty prefix keeps the test names short, as in Shopping.WhatIsDroppedIsBought/OnePiece. The
// names in the table must stay unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(, Shopping, testing::ValuesIn(waysToDrop), [](const auto& way) { return way.param.name; });

using Rummaging = Shopping;
using Census = std::map<TypeTag, int>;

// Walks down through everything that a place holds. A tg_quantity is not counted itself but
// multiplies what is inside it: one of count 3, met with times at 1, adds 3 for the thing it
// holds. Splitting it into 2 and 1 therefore leaves the sum unchanged.
void countThingsIn(const Target& place, int times, Census& census) {
    List<Target> things = place->contents();
    // What is in the hands or worn is not among the player's contents, so it is added here;
    // otherwise wielding a thing would look like losing it. An empty hand gives a null entry,
    // which the loop skips.
    if (place == thePlayer) {
        things.append({Player::get()->primaryWeapon(), Player::get()->secondaryWeapon()});
        things.append(Player::get()->wornThings());
    }
    for (const Target& thing : things) {
        if (!thing || thing->istype(tg_money) || thing->istype(tg_fluid)) continue;
        // Catches a thing that is listed in one place while it believes itself to be in another,
        // which the numbers alone would not show.
        EXPECT_EQ(thing->parent(), place);
        if (thing->gettype() != tg_quantity) census[thing->gettype()] += times;
        countThingsIn(thing, times * thing->getCount(), census);
    }
}

// The alias gives this plain test a suite name of its own, as TEST_F and TEST_P cannot share one.
// It has no parameter, so drop() must not be called here.
TEST_F(Rummaging, NoKeysLoseOrDoubleAThingOrGetAWareOffTheBill) {
    // The corner is moved up and left by one, so that the blank in the middle falls on the
    // player's square. The census looks at that square only, and a step away from it would read as
    // a loss.
    FlatWorld::lay({":::", ": :", ":::"}, here() - Point3d(1, 1, 0));
    const Target keeper = openShop();
    for (const Target& thing : {stackOf(3, revolver()), bullets(20), stackOf(3, makeBag()), stackOf(2, bandolier()),
                                stackOf(3, vial()), stackOf(2, hat()), axe()}) {
        // The clone is made before the owner is set, so each kind is there twice: the keeper's on
        // the ground and the player's own in the pack.
        const Target ware = thing->clone();
        ware->perform(msg_setOwner, keeper);
        put(ware);
        give(thing);
    }
    const auto census = [] {
        Census counts;
        countThingsIn(square(), 1, counts);
        return counts;
    };
    const Census atFirst = census();

    // A key listed more often is pressed more often: Enter fills 8 of the 33 places, so about
    // every fourth key confirms something.
    constexpr int keys[] = {',',       ',',       'd',     'D',         ';',         ';',         ':',
                            'w',       'x',       'T',     'W',         'i',         '0',         '1',
                            '2',       '\b',      '\r',    '\r',        '\r',        '\r',        '\r',
                            '\r',      '\r',      '\r',    Key::escape, Key::escape, Key::escape, Key::down,
                            Key::down, Key::down, Key::up, Key::end,    Key::tab};
    // The fixed seed gives the same keys on each run, so the number of keys in a failure message
    // is enough to reproduce it.
    std::mt19937 chance(1);
    for (int pressed = 0; pressed < 1500; ++pressed) {
        play(keys[chance() % std::size(keys)]);
        // An offer to buy is answered at once, so that the next random key is not taken as the
        // answer. About one offer in four is accepted.
        if (terminal.shows("Selling")) play(chance() % 4 == 0 ? 'y' : 'n');
        ASSERT_EQ(census(), atFirst) << "after " << pressed << " keys\n" << terminal.text();
        for (const Target& thing : thePlayer->contents()) {
            // Whatever the player carries that is still the keeper's must be on the bill, however
            // it got into the pack.
            if (thing->getTarget(rel_owner) != keeper) continue;
            ASSERT_TRUE(thePlayer->canPerform(msg_removeUnpaid, thing)) << "after " << pressed << " keys";
        }
    }
}

} // namespace
