/*
 * Puts things on the squares of one level and checks what the squares then answer, show and tell.
 * Most tests lay a few squares from the origin, put dummies with chosen answers on them and ask
 * the square itself, which speaks for its occupant, its items or its bare ground. Others add
 * features to the level, which are told who enters, or let the level find room for things by
 * itself.
 */
#include "world/level.h"

#include "objects/event.h"
#include "objects/quantity.h"
#include "stand_ins.h"
#include "support/little_world.h"
#include "world/door.h"

namespace {

using Answers = std::map<Query, int>;

class Squares : public LittleWorld {
protected:
    static Level& level() { return Map::levelAt(origin); }
};

TEST_F(Squares, AreNamedAndBlockByTheirKind) {
    const struct {
        char symbol;
        const char* name;
        const char* inSentence;
        int obstruction;
        bool enterable;
        bool forPlacing;
    } cases[] = {
        {'.', "sand", "#ground~", 0, true, true},
        {'_', "wooden floor", "#wooden floor~", 0, true, true},
        {'~', "river", "#river~", 0, true, false},
        {'T', "tree", "#tree~", 10, true, true},
        {'#', "stone wall", "#stone wall~", 100, false, false},
        {':', "iron fence", "#iron fence~", 20, false, false},
    };
    // Each kind must allow exactly one of taking in the walker and being bumped by it. Sight is a
    // separate matter: the fence obstructs it by only 20 against the wall's 100, yet neither can
    // be entered. The river can be entered but is no place to put things.
    const Target walker = makeDummyCreature();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.symbol);
        laySquare(expected.symbol, origin);
        EXPECT_EQ(tile(0, 0)->getName(NameForm::label), expected.name);
        EXPECT_EQ(tile(0, 0)->getName(NameForm::brief), expected.inSentence);
        EXPECT_EQ(tile(0, 0)->getVal(val_obstruction), expected.obstruction);
        EXPECT_EQ(tile(0, 0)->canPerform(msg_take, walker), expected.enterable);
        EXPECT_EQ(tile(0, 0)->canPerform(msg_bump, walker), !expected.enterable);
        EXPECT_EQ(tile(0, 0)->canPerform(msg_checkLevel, walker), expected.forPlacing);
    }
}

TEST_F(Squares, LiquidFloorBecomesRiverInTheOptionsToo) {
    // setTile changes the options it is given: floor of water comes back as river, so the caller's
    // copy agrees with the level's record.
    TileOptions options{.ground = Material::water, .location = origin, .feature = tile(0, 0), .kind = TileKind::floor};
    level().setTile(options);
    EXPECT_EQ(level().recordAt(origin).kind, TileKind::river);
    EXPECT_EQ(options.kind, TileKind::river);
}

TEST_F(Squares, AnswerForWhatStandsOnThem) {
    const Target square = tile(1, 1);
    // A square without an occupant names itself.
    EXPECT_EQ(square->getTarget(rel_occupant), square);
    put(make<Dummy>('!'), 1, 1);
    EXPECT_FALSE(square->getVal(val_walkThrough));
    EXPECT_TRUE(square->canAct(msg_take));

    const Target door = put(makeDoor(), 1, 1);
    EXPECT_EQ(square->getTarget(rel_occupant), door);
    EXPECT_EQ(square->getBumpMessage(), msg_bump);
    EXPECT_TRUE(square->getVal(val_anyChild));
    EXPECT_FALSE(square->canAct(msg_take));

    EXPECT_TRUE(square->perform(msg_drop, door));
    EXPECT_EQ(door->getLocation(), OFF_MAP);
    // The first drop has already taken the door off the square, so a second one finds nothing to
    // do and must say so.
    EXPECT_FALSE(square->perform(msg_drop, door));
    square->contents().front()->detach();
    // With the last thing gone there is no inventory at all, not an empty one; callers have to
    // expect null.
    EXPECT_EQ(square->getInventory(), nullptr);
}

TEST_F(Squares, EqualThingsMergeAndWaterVanishesInARiver) {
    const Target first = put(make<Dummy>('!'), 0, 0);
    put(make<Dummy>('!'), 0, 0);
    put(make<Dummy>('!'), 0, 0);
    // The piece that lay there first survives and counts for all three.
    EXPECT_EQ(first->getCount(), 3);
    EXPECT_THAT(listed(tile(0, 0)->contents()), testing::ElementsAre(first));

    lay({" ~"});
    const Target water = make<Dummy>(',', tg_fluid, Answers{{val_material, static_cast<int>(Material::water)}});
    EXPECT_EQ(put(water, 2, 0)->getLocation(), at(2, 0));
    // The same water that stayed on the sand at 2 is moved into the river at 1 and ends up
    // nowhere, which also leaves square 2 empty.
    EXPECT_EQ(put(water, 1, 0)->getLocation(), OFF_MAP);
    EXPECT_TRUE(tile(2, 0)->getVal(val_isEmpty));
}

TEST_F(Squares, WhatLandsInWaterStartsSwimmingOnceUnlessItFlies) {
    lay({"~~"});
    // The creature lands in the river twice, at 0 and then at 1, but may start to swim only once.
    // runFor(0) lets whatever is due now happen before the counts are read.
    const Target swimmer = put(put(makeDummyCreature(), 0, 0), 1, 0);
    const Target missile = put(make<Dummy>('*', tg_ammo, Answers{{val_notStacking, 1}}), 0, 0);
    runFor(0);
    EXPECT_EQ(timesHeard(swimmer, msg_swim), 1);
    EXPECT_EQ(timesHeard(missile, msg_swim), 0);
}

TEST_F(Squares, TheLastFeatureCoversThemAndTheHighestRankNamesTheLevel) {
    EXPECT_EQ(level().getImage(), Image{});
    EXPECT_FALSE(tile(0, 0)->getTarget(rel_owner));
    // Both features are made with the same 4, so the tie must leave the level's image to the town,
    // which was added first, although the house covers the squares from 0 to 2.
    const Target town = makeDummyFeature(level().getBorderRect(), 'T', 4);
    const Target house = makeDummyFeature({800, 140, 802, 142}, 'H', 4);
    level().addFeature(town);
    level().addFeature(house);
    EXPECT_EQ(tile(2, 2)->getTarget(rel_feature), house);
    EXPECT_EQ(tile(3, 2)->getTarget(rel_feature), town);
    EXPECT_EQ(level().getImage().glyph, 'T');

    const Target walker = put(makeDummyCreature(), 4, 2);
    // From 4 the walk goes to 3, 2, 1, 2 and 3. It crosses into the house once, between 3 and 2;
    // the steps between 2 and 1 stay inside and must not be announced.
    for (const int x : {3, 2, 1, 2, 3}) put(walker, x, 2);
    EXPECT_EQ(timesHeard(house, msg_enteredArea), 1);
    EXPECT_EQ(timesHeard(town, msg_enteredArea), 1);
}

TEST_F(Squares, AShopSeesThePiecesThatWerePutDownBeforeTheyMerge) {
    const Target shop = makeDummyFeature(level().getBorderRect());
    level().addFeature(shop);
    const Target customer = put(makeDummyCreature(), 5, 5);
    const Target wares = put(make<Dummy>('!'), 0, 0);

    // The second round has the shop reinsert the piece while it is being told of it, which may
    // merge it early. In both rounds the pile grows by one, from 1 to 2 and then to 3, and the
    // shop hears of each piece just once.
    for (const bool reinserts : {false, true}) {
        const int before = wares->getCount();
        onMessage(shop, msg_enteredArea, [&](const Target& ware) {
            EXPECT_EQ(ware->getCount(), 1);
            EXPECT_TRUE(tile(0, 0)->contents().contains(ware));
            if (reinserts) ware->act(msg_reinsert);
        });
        const Target returned = make<Dummy>('!');
        customer->insert(returned);
        put(returned, 0, 0);
        EXPECT_EQ(returned->getCount(), before + 1);
        EXPECT_THAT(listed(tile(0, 0)->contents()), testing::ElementsAre(wares));
    }
    EXPECT_EQ(timesHeard(shop, msg_enteredArea), 2);
}

TEST_F(Squares, ShowTheirTopmostThing) {
    lay({"....~~"});
    // The smoke lends its colour to the item at 2 but not its glyph, although it arrives later. A
    // clone goes there, because the smoke itself is needed at 3, where it shows alone.
    const Target smoke = make<Dummy>('*', tg_cloud, Answers{{val_overlayColour, 1}, {val_sortKey, -1}});
    smoke->setImage({'*', Colour::green});
    put(make<Dummy>('r', tg_creature, Answers{{val_aliveUnseen, 1}}), 1, 0);
    put(make<Dummy>('!'), 2, 0);
    put(smoke->clone(), 2, 0);
    put(smoke, 3, 0);
    put(make<Dummy>('!', tg_item, Answers{{val_floats, 1}}), 4, 0);
    put(make<Dummy>('!', tg_item, Answers{{val_floats, 0}}), 5, 0);
    EXPECT_EQ(tile(2, 0)->getImage(), Image{});

    seeEverything();
    const Image expected[] = {{'.', Colour::yellow}, {'.', Colour::yellow}, {'!', Colour::green},
                              {'*', Colour::green},  {'!', Colour::white},  {'!', Colour::water}};
    for (int x = 0; const Image image : expected) EXPECT_EQ(tile(x++, 0)->getImage(), image);
}

TEST_F(Squares, DescribeThemselves) {
    lay({"_"});
    put(make<Dummy>('!'), 1, 0);
    EXPECT_FALSE(tile(0, 0)->act(msg_lookAt));
    EXPECT_EQ(takeMessages(), "You cannot see this location.");

    seeEverything();
    level().addFeature(makeDummyFeature(level().getBorderRect()));
    tile(0, 0)->act(msg_lookAt);
    tile(1, 0)->act(msg_lookAt);
    // No odour has been added yet, so this must print nothing; the text below has no sentence for
    // it.
    tile(0, 0)->act(msg_describeSmell);
    EXPECT_EQ(takeMessages(), "Wooden floor.  A dummy.");

    level().addOdour(2);
    tile(0, 0)->act(msg_describeSmell);
    level().addOdour(20);
    tile(0, 0)->act(msg_describeSmell);
    EXPECT_EQ(takeMessages(), "The air here smells rotten.  The air here smells mephitic.");
}

TEST_F(Squares, ThingsMayShareAFreeSquareButBlockersDoNot) {
    // Walls everywhere leave two sand squares and a river. All five things must then share the
    // sand, and as both squares can be bumped, each holds one of the two creatures.
    for (const Point square : level().getBorderRect().points()) laySquare('#', {square, 0});
    lay({"..~"});
    List<Target> objects{make<Dummy>('a'), make<Dummy>('b'), make<Dummy>('c'), makeDummyCreature(),
                         makeDummyCreature()};
    level().findEmpty(objects);
    EXPECT_TRUE(objects.isEmpty());
    EXPECT_EQ(tile(0, 0)->contents().numData() + tile(1, 0)->contents().numData(), 5);
    EXPECT_TRUE(tile(0, 0)->canAct(msg_bump) && tile(1, 0)->canAct(msg_bump));
}

} // namespace
