/*
 * Follows one purchase through a generated town: a ware is found and picked up, the game is saved
 * and restored, and the keeper is then paid. The bill is looked up again in the restored game,
 * because it has to survive the save by itself.
 */
#include "generation/world_generation.h"
#include "support/whole_game.h"
#include "world/map.h"

namespace {

using testing::HasSubstr;

// Towns as the world builds them, with their own keepers and wares.
class TownVisit : public WholeGame {
protected:
    // The cheapest thing that lies for sale near the start.
    static Target findWare() {
        Target cheapest;
        const Point home = Map::cellOf(start_point).toPoint();
        // Searches 8 cells to either side and 3 up and down on the surface. A cell without
        // requirements is passed over before getLevel is called, which spares loading levels that
        // have nothing to offer.
        for (const Point cell : Rectangle(home - Point(8, 3), home + Point(8, 3)).points()) {
            if (Map::getLevelHandle({cell, 0}).requirements().isEmpty()) continue;
            const Level& level = *Map::getLevelHandle({cell, 0}).getLevel();
            for (const Point point : level.getBorderRect().points()) {
                const Sorted<Target>* things = level.objectsAt({point, 0});
                // The ware must lie alone, so that the pick-up key can mean nothing else.
                if (!things || things->numData() > 1 || !isForSale(things->front())) continue;
                const Target& ware = things->front();
                if (!cheapest || ware->getVal(val_price) < cheapest->getVal(val_price)) cheapest = ware;
            }
        }
        return cheapest;
    }

    static bool isForSale(const Target& thing) {
        // A thing without an owner, or whose owner keeps no shop, is not for sale. The price must
        // be above zero, or paying could not lower the player's money.
        const Target owner = thing->getTarget(rel_owner);
        return owner && owner->getVal(val_shopKeeper) && thing->canAct(msg_portable) && thing->getCount() == 1 &&
               thing->getVal(val_price) > 0;
    }

    static Target unpaidThing() {
        for (const Target& thing : thePlayer->contents()) {
            if (thePlayer->canPerform(msg_removeUnpaid, thing)) return thing;
        }
        // A null target means that nothing is owed, which the test relies on after paying.
        return {};
    }
};

TEST_F(TownVisit, ABillOutlivesASaveAndIsSettledAfterwards) {
    start();
    const Target ware = findWare();
    ASSERT_TRUE(ware);
    teleport(ware->getLocation());
    EXPECT_THAT(play(","), HasSubstr("Only "));

    restore();
    // The bill and the keeper are fetched from the restored world; the ware found earlier belongs
    // to the game before it.
    const Target bought = unpaidThing();
    ASSERT_TRUE(bought);
    const int money = thePlayer->getVal(val_money);
    const Target keeper = bought->getTarget(rel_owner);
    // The keeper is set directly below the player, where the j after C points.
    put(keeper, {0, 1});
    play("Cj");
    play(Key::down);
    play("\r");
    EXPECT_THAT(play("\r"), HasSubstr("A pleasure doing business with you, Ike"));
    EXPECT_FALSE(unpaidThing());
    EXPECT_LT(thePlayer->getVal(val_money), money);
}

} // namespace
