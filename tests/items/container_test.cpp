#include "items/bottle.h"
#include "items/item_test.h"
#include "items/quiver.h"

using Containers = ItemTest;

TEST_F(Containers, ABagIsNamedForWhatItHolds) {
    const Target bag = makeBag();
    EXPECT_EQ(labelOf(bag), "a bag [empty]");
    bag->perform(msg_load, named(makeMelee(), "a sabre"));
    EXPECT_EQ(labelOf(bag), "a bag [contains a sabre]");
    bag->perform(msg_load, named(makeMelee(), "an axe"));
    bag->perform(msg_load, rounds("an arrow", 2));
    // With several things inside, the label goes over from names to categories: the sabre and the
    // axe become "weapons", while the arrows keep their name and count. The trip through the swap
    // files means that the contents must be restored as well as the bag.
    EXPECT_EQ(labelOf(throughTheSwapFiles(bag)), "a bag [contains weapons and 2 arrows]");
}

TEST_F(Containers, WhatIsRefusedStaysWhereItWas) {
    const Target outer = give(user, makeBag());
    // Two bags deep inside outer, so loading outer into it would close a loop in which the bags
    // hold each other.
    const Target inner = give(give(outer, makeBag()), makeBag());
    const Target full = give(user, makeBottle());
    const Target water = give(full, makeFluid(Material::water));
    const Target milk = give(user, makeFluid(Material::milk));
    const Target quiver = make<Quiver>(ItemRequest{}, rounds("an arrow", 1));
    const Target bandolier = make<Quiver>(ItemRequest{}, rounds("a grenade", 1));

    const std::pair<Target, Target> refusals[] = {
        {inner, outer},
        {outer, water},
        {full, milk},
        {makeBottle(), outer},
        {quiver, give(user, rounds("a rifle bullet", 5))},
        {bandolier, give(user, rounds("an arrow", 5))},
        {bandolier, outer},
    };
    for (const auto& [container, thing] : refusals) {
        // The parent is read before the attempt. Since perform is called even after canPerform has
        // said no, it must refuse by itself and leave the thing in its old place.
        const Target place = thing->parent();
        EXPECT_FALSE(container->canPerform(msg_load, thing)) << labelOf(thing);
        EXPECT_FALSE(container->perform(msg_load, thing)) << labelOf(thing);
        EXPECT_TRUE(place->contents().contains(thing)) << labelOf(thing);
    }
}

TEST_F(Containers, UnloadingHandsOverOnlyWhatIsInside) {
    const Target bag = give(user, makeBag());
    const Target book = makeBook();
    EXPECT_FALSE(bag->perform(msg_unload, book));

    const Target apple = give(bag, makeFood());
    // The answer is true as soon as the bag holds something, even for a book that is not inside.
    // That nothing was handed over shows in the book still having no parent.
    EXPECT_TRUE(bag->perform(msg_unload, book));
    EXPECT_FALSE(book->parent());
    EXPECT_TRUE(bag->perform(msg_unload, apple));
    EXPECT_EQ(apple->parent(), user);
    EXPECT_TRUE(bag->getVal(val_isEmpty));
}

TEST_F(Containers, AQuiverKeepsOneStackAndItsLastRoundStillWelcomesMore) {
    const Target bandolier = named(makeQuiver(), "a bandolier");
    EXPECT_FALSE(bandolier->getVal(val_holdsAmmo));
    EXPECT_TRUE(bandolier->perform(msg_load, rounds("a rifle bullet", 1)));
    EXPECT_TRUE(bandolier->perform(msg_load, rounds("a rifle bullet", 9)));
    EXPECT_FALSE(bandolier->perform(msg_load, rounds("a silver bullet", 2)));

    // Repeated because a single mutation may happen to change little. Neither the name of the
    // bandolier nor its stack of 1 + 9 rounds may change.
    for (int tries = 0; tries < 10; ++tries) {
        bandolier->act(msg_mutate);
        EXPECT_EQ(labelOf(bandolier), "a bandolier [10 rifle bullets]");
    }
    EXPECT_TRUE(bandolier->getVal(val_holdsAmmo));
    EXPECT_EQ(bandolier->getImage(), (Image{'[', Colour::green}));
}

TEST_F(Containers, StackedBottlesKeepEveryDrop) {
    // The two waters have blood between them, so the third gourd must find its match past a
    // different one.
    for (const Material drink : {Material::water, Material::blood, Material::water}) {
        const Target gourd = make<Bottle>(ItemRequest{}, Material::clay);
        EXPECT_TRUE(gourd->perform(msg_load, makeFluid(drink)));
        give(user, gourd);
    }
    give(user, make<Bottle>(ItemRequest{}, Material::clay));
    EXPECT_THAT(labelsIn(user),
                testing::UnorderedElementsAre("2 gourds of water", "a gourd of blood", "an empty gourd"));
    // Four gourds at 10 and three fillings at 10 make 70, so the stack of two must count both its
    // drinks.
    EXPECT_EQ(user->getVal(val_carriedWeight), 4 * 10 + 3 * 10);
}

TEST_F(Containers, DrinkingTastesAndEmptiesTheBottle) {
    const Target vial = give(user, make<Bottle>(ItemRequest{}, Material::glass));
    // The same vial is filled again at each call, which works only if the drink before has emptied
    // it.
    const auto drink = [&](Material material) {
        give(vial, makeFluid(material));
        EXPECT_TRUE(vial->canPerform(msg_quaffed, user));
        vial->perform(msg_quaffed, user);
        EXPECT_EQ(labelOf(vial), "an empty vial");
        return takeMessages();
    };
    EXPECT_EQ(drink(Material::water), "The stranger drinks from the vial of water.  The water tastes refreshing.");
    standIn().isPlayer = false;
    EXPECT_EQ(drink(Material::blood), "The stranger drinks from the vial of blood.  The blood looks metallic.");
    // An unseen drinker still empties the vial but leaves no message.
    standIn().visible = false;
    EXPECT_EQ(drink(Material::oil), "");

    give(vial, makeFluid(Material::sand));
    // Sand goes into the vial like a drink, yet cannot be drunk.
    EXPECT_FALSE(vial->canPerform(msg_quaffed, user));
    EXPECT_EQ(vial->getImage(), (Image{'!', Colour::yellow}));
}
