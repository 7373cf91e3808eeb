/*
 * Tests what passes between the player and the keeper of a shop: greetings, the bill, payment,
 * sales, theft, death and errands. The fixture puts a house without walls on the map, makes a
 * keeper its owner and leaves the player just outside. Wares are laid out by stock(), and pickUp()
 * and putDown() move whole stacks or parts of them, while debt() and settle() read the bill from
 * what the keeper's account tells the player. The bill has to stay right however stacks split,
 * merge, get eaten or change hands, so most tests change one thing and ask for the debt again.
 */
#include "creatures/brain.h"
#include "creatures/human.h"
#include "creatures/monster.h"
#include "creatures/quest.h"
#include "player_scene.h"

namespace {

using testing::AnyOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A house without walls, over the squares (4, 4) to (8, 8).
class Premises : public RawTarget {
public:
    Premises() : RawTarget(Image{}) {}

    TypeTag gettype() const override { return tg_house; }
    bool istype(TypeTag tag) const override { return tag == tg_feature; }
    // The marks at both ends belong to the name's grammar and are not shown: the messages say "my
    // hardware store" and "an abandoned hardware store".
    String getName(NameForm /*form*/) const override { return "#hardware store~"; }
    Image getMenuKey() const override { return {}; }
    void setMenuKey(char /*key*/) override {}
    Target clone() override { return {}; }
    bool stacksWith(const Target& /*other*/) const override { return false; }
    Rectangle getArea() const override { return {FlatWorld::at(4, 4).toPoint(), FlatWorld::at(8, 8).toPoint()}; }
    Target getTarget(Relation relation) const override { return relation == rel_owner ? owner : Target(); }

    // Takes its owner and passes the news of someone entering on to him, with his answer as the
    // result. The owner must be set before the player walks in, since he is called without a
    // check. Setting him returns false, as does every other message.
    bool perform(Message message, Target other) override {
        if (message == msg_setOwner) owner = other;
        return message == msg_enteredArea && owner->perform(message, other);
    }

private:
    Target owner;
};

// Food costs a dollar apiece.
class Shop : public PlayerScene {
protected:
    // Order matters here. The keeper has to exist before the house can be given to him, and the
    // player comes last, at (3, 5), one square west of the house, so that no test starts with a
    // greeting. The delay of 1000 keeps the keeper's own turns out of the short scenes.
    void open(HumanType type = HumanType::salesman, Target character = makeBarePlayer(), Target quest = {}) {
        const Target house = make<Premises>();
        Map::levelAt(origin).addFeature(house);
        keeper = put(makeHuman(type, Sex::male, std::move(quest)), 7, 7);
        giveBrain({.image = {}, .subject = keeper, .delay = 1000});
        house->perform(msg_setOwner, keeper);
        enter(std::move(character), 3, 5);
    }

    // Walks in and throws the greeting away. The name is read afterwards, when the keeper has
    // introduced himself and messages call him by it.
    void openAndWalkIn(HumanType type = HumanType::salesman) {
        open(type);
        put(player, 5, 5);
        takeMessages();
        keeperName = textOf(keeper->getName(NameForm::proper));
    }

    static Target puddings(int count) {
        // A single pudding is the bare thing, not a stack of one.
        return count == 1 ? food("a pudding") : make<Quantity>(food("a pudding"), count);
    }

    // Marks the ware as the keeper's before laying it on the square where the player stands. A
    // like stack there absorbs it, and the handle returned is that of the stack on the floor: 1
    // and then 4 puddings give a stack of 5.
    Target stock(const Target& ware) const {
        ware->perform(msg_setOwner, keeper);
        return put(ware, 5, 5);
    }

    Target pickUp(const Target& thing, int count = wholeStack) const { return give(thing->detach(count)); }

    // A part that is split off is put down from the player's hands, like the whole.
    Target putDown(const Target& thing, int count = wholeStack) const {
        const Target part = count == wholeStack ? thing : thing->detach(count);
        // A part fresh from detach() lies nowhere, so it is put into the player's hands first. A
        // whole stack is there already.
        if (!part->parent()) part->setParent(player);
        player->perform(msg_drop, part);
        return part;
    }

    void giveDollars(int count) const { give(make<Quantity>(makeMoney(Material::paper), count)); }

    // What the player is told on settling without paying.
    std::string debt() {
        // Answers every question with escape, so nothing is paid, and returns the last word of the
        // statement with its full stop, such as "$1." or "nothing.". The key source is cleared
        // again for the keys that a test types later.
        takeMessages();
        terminal.keySource = [] { return Key::escape; };
        player->perform(msg_settleAccount, keeper);
        terminal.keySource = {};
        const std::string statement = takeMessages();
        return statement.substr(statement.rfind(' ') + 1);
    }

    // Settles with the given keys and returns all that was said, whether shown or not. Each key
    // has to be used, so an empty string also proves that no question was asked.
    std::string settle(std::string_view keys) {
        takeMessages();
        resetMessages();
        terminal.type(keys);
        player->perform(msg_settleAccount, keeper);
        EXPECT_EQ(terminal.keysLeft(), 0);
        return history();
    }

    Target keeper;
    std::string keeperName;
};

TEST_F(Shop, TheKeeperGivesHisNameOnceAndGreetsEveryVisit) {
    // The name is made of characters that mean something in names and messages. They must come out
    // as they are, escaped in the message text and plain on the screen.
    open(HumanType::salesman, makeBarePlayer("<#I~>"));
    put(player, 4, 5);
    const std::string name = textOf(keeper->getName(NameForm::proper));
    EXPECT_EQ(takeMessages(),
              "The salesman says, \"Hello, \\<#I~\\>, I am " + name + "; welcome to my hardware store!\"");
    // A step within the house is no new visit. Had it brought a greeting, that would stand on the
    // row before the one checked below.
    put(player, 5, 5);
    put(player, 3, 5);
    put(player, 4, 5);
    flushMessages();
    EXPECT_EQ(terminal.row(1), name + " says, \"Hello, <#I~>, welcome to my hardware store!\"");
}

TEST_F(Shop, AnOutlawGetsNoGreeting) {
    open(HumanType::salesman, makeTestPlayer(ClassId::deserter));
    put(player, 4, 5);
    EXPECT_EQ(takeMessages(), "");
}

TEST_F(Shop, AHouseholderWantsToBeLeftAlone) {
    open(HumanType::yokel);
    put(player, 5, 5);
    EXPECT_EQ(takeMessages(), "The yokel says, \"Hey!  Get out of my hardware store!\"");
    pickUp(stock(puddings(1)));
    EXPECT_EQ(takeMessages(), "\"Please be careful with that!\"");
    // He owns the pudding and grumbles about it, but he is no merchant and bills nothing.
    EXPECT_EQ(debt(), "nothing.");
}

TEST_F(Shop, AWareIsBilledWhenTakenAndDeductedWhenPutBack) {
    openAndWalkIn();
    const Target ware = pickUp(stock(puddings(1)));
    EXPECT_EQ(takeMessages(), keeperName + " says, \"Only $1 for that pudding.\"");
    EXPECT_EQ(labelOf(ware), "a pudding (unpaid, $1)");
    EXPECT_EQ(settle("\033"), "You still owe " + keeperName + " $1.");
    takeMessages();
    putDown(ware);
    EXPECT_EQ(takeMessages(), keeperName + " says, \"Deducted.\"");
    EXPECT_EQ(settle(""), "You owe " + keeperName + " nothing.");
}

TEST_F(Shop, TheBillFollowsStacksAsTheySplitAndMerge) {
    openAndWalkIn();
    stock(puddings(1));
    const Target shelf = stock(puddings(4));
    ASSERT_EQ(shelf->getCount(), 5);

    const Target taken = pickUp(shelf, 1);
    EXPECT_EQ(debt(), "$1.");
    pickUp(shelf, 1);
    EXPECT_EQ(debt(), "$2.");
    putDown(taken, 1);
    EXPECT_EQ(debt(), "$1.");
    // Two puddings had been taken and one returned, so the shelf holds 4. With the one still in
    // hand that makes 5 on the bill.
    pickUp(shelf);
    EXPECT_EQ(debt(), "$5.");
    const Target returned = putDown(taken, 2);
    EXPECT_EQ(debt(), "$3.");
    putDown(taken);
    EXPECT_EQ(debt(), "nothing.");
    // The handle from the first return is now the pile on the floor, which has taken in the last 3
    // as well.
    EXPECT_EQ(returned->getCount(), 5);
}

TEST_F(Shop, WaresThatMergedOnTheShelfAreBilledToTheCustomer) {
    openAndWalkIn();
    stock(puddings(1));
    pickUp(stock(puddings(1)));
    EXPECT_EQ(debt(), "$2.");
}

TEST_F(Shop, WhatIsEatenIsPaidForOnce) {
    openAndWalkIn();
    giveDollars(10);
    const Target shelf = stock(puddings(5));
    // Eaten straight from the floor, without ever being carried.
    player->perform(msg_eat, shelf);
    EXPECT_EQ(debt(), "$1.");
    const Target taken = pickUp(shelf, 2);
    player->perform(msg_eat, taken);
    player->perform(msg_eat, taken);
    // One from the floor and two from the hand. A pudding that is eaten moves from the wares to
    // the debt and must not be counted in both.
    EXPECT_EQ(debt(), "$3.");

    // One key for each of the three dollars' worth, which leaves 7 of the 10.
    EXPECT_EQ(settle("\r\r\r"), keeperName + " says, \"A pleasure doing business with you, Ike\"");
    EXPECT_EQ(player->getVal(val_money), fromDollars(7));
    EXPECT_EQ(debt(), "nothing.");
}

TEST_F(Shop, AStruckWareIsBilledAndItsNeighboursAreNot) {
    openAndWalkIn();
    const Target struck = stock(puddings(1));
    // Damage is enough to put a ware on the bill, even though it stays on the floor.
    struck->takeDamage(fatalBlow(player));
    EXPECT_EQ(debt(), "$1.");

    const Target other = puddings(3);
    other->perform(msg_setOwner, keeper);
    putDown(pickUp(put(other, 6, 5)));
    EXPECT_EQ(debt(), "$1.");
    // Picking it up and putting it down again clears the bill, and the single pudding then lies in
    // one stack with the other three.
    putDown(pickUp(struck));
    EXPECT_EQ(debt(), "nothing.");
    EXPECT_EQ(other->getCount(), 4);
}

TEST_F(Shop, AThrownWareStaysOnTheBillWhereverItLands) {
    openAndWalkIn();
    const Target shelf = stock(puddings(4));
    const Target taken = pickUp(shelf, 2);
    // Waits at the landing place, where an unbilled stack of the same kind could swallow the
    // thrown pair.
    put(shelf, 8, 5);
    player->perform(msg_readyMissile, taken);
    player->perform(msg_throw, tile(8, 5));
    // Lets the throw run its course before the bill is read.
    runFor(1);
    EXPECT_EQ(debt(), "$2.");
    EXPECT_EQ(shelf->getCount(), 2);
}

TEST_F(Shop, ADrinkIsBilledBesideItsBottle) {
    openAndWalkIn();
    const Target bottle = makeBottle();
    bottle->perform(msg_take, makeFluid(Material::milk));
    pickUp(stock(bottle));
    EXPECT_EQ(debt(), "$1.50.");
    player->perform(msg_quaff, bottle);
    // The milk costs $1 and the bottle 50 cents. Drinking does not change the sum, but now the
    // milk can no longer be returned, so putting the bottle down takes off only its 50 cents.
    EXPECT_EQ(debt(), "$1.50.");
    putDown(bottle);
    EXPECT_EQ(debt(), "$1.");
}

TEST_F(Shop, PayingGivesChangeAndMakesTheWareThePlayers) {
    openAndWalkIn();
    giveDollars(1);
    const Target bag = pickUp(stock(makeBag())); // 20 cents
    pickUp(stock(puddings(1)));

    // The dollar covers the bag and leaves 80 cents in change, which is too little for the
    // pudding.
    terminal.press({Key::enter, Key::enter});
    EXPECT_EQ(settle("\033"), "You have insufficient money.  You now owe " + keeperName + " $1.");
    EXPECT_THAT(terminal.row(25), HasSubstr("$:80c"));
    EXPECT_NE(bag->getTarget(rel_owner), keeper);

    // The bag is the player's by now, yet money inside it cannot pay. It still counts as his: 80
    // cents and 2 dollars make 280.
    bag->perform(msg_load, make<Quantity>(makeMoney(Material::paper), 2));
    EXPECT_THAT(settle("\r\033"), StartsWith("You may only pay with money kept in your general inventory."));
    EXPECT_EQ(player->getVal(val_money), fromCents(280));
}

TEST_F(Shop, WaresInABagAreNotBoughtWithIt) {
    openAndWalkIn();
    giveDollars(5);
    const Target bag = pickUp(stock(makeBag())); // 20 cents
    bag->perform(msg_load, pickUp(stock(puddings(3))));

    terminal.press({Key::enter});
    // The bag's 20 cents are paid and the three puddings inside remain on the bill. The next
    // settlement buys all three at once, which leaves 180 cents of the 500.
    EXPECT_EQ(settle("\033"), "You now owe " + keeperName + " $3.");
    settle("\r");
    EXPECT_EQ(debt(), "nothing.");
    EXPECT_EQ(player->getVal(val_money), fromCents(180));
}

TEST_F(Shop, RoundsInAGunAreBilledOnceAndLeaveTheBillWithIt) {
    openAndWalkIn();
    const Target gun = pickUp(stock(rerollUntilNamed(makeRanged(), "a harpoon gun")));      // $7
    gun->perform(msg_load, pickUp(stock(make<Quantity>(makeAmmo(AmmoClass::harpoon), 3)))); // 20 cents each
    EXPECT_EQ(debt(), "$7.60.");
    putDown(gun);
    // The gun took two of the three rounds, so $7.40 leaves the bill with it and the round still
    // in the pocket stays.
    EXPECT_EQ(debt(), "20c.");
    pickUp(gun);
    EXPECT_EQ(debt(), "$7.60.");
}

// A diplomacy of 5 against the salesman's 9.
TEST_F(Shop, GoodsArePricedAsThePiecesThatWerePutDown) {
    openAndWalkIn();
    const Target shelf = stock(puddings(2));
    const Target own = give(puddings(5));
    terminal.then([&] {
        // Two dollars' worth times 5/9 is $1.11, rounded down. The offer is for the 2 put down,
        // not for the 4 that lie there once they have joined the shelf.
        EXPECT_EQ(terminal.row(1), keeperName + " says, \"I'll pay $1.11 for 2 puddings.\"");
        EXPECT_TRUE(terminal.shows("Accept $1.11? [Y/n]"));
    });
    terminal.type("\r");
    putDown(own, 2);
    EXPECT_THAT(terminal.row(25), HasSubstr("$:$1.11"));
    EXPECT_EQ(shelf->getCount(), 4);
    EXPECT_EQ(debt(), "nothing.");

    // Both offers are refused. The two single puddings may join each other but not the shop's
    // stack, or the player would be billed for his own food when he picks them up.
    terminal.type("nn");
    putDown(own, 1);
    const Target kept = putDown(own, 1);
    EXPECT_EQ(kept->getCount(), 2);
    pickUp(kept);
    EXPECT_EQ(player->getVal(val_money), fromCents(111));
    EXPECT_EQ(debt(), "nothing.");
}

TEST_F(Shop, OnlyTheBlackMarketBuysStolenGoods) {
    // Each call brings a new pudding that belongs to a pharmacist outside the house, and empties
    // the messages between taking and offering it.
    const auto stealAndOffer = [&] {
        const Target loot = puddings(1);
        loot->perform(msg_setOwner, put(makeHuman(HumanType::pharmacist), 15, 10));
        give(loot);
        takeMessages();
        putDown(loot);
    };
    openAndWalkIn();
    stealAndOffer();
    EXPECT_EQ(takeMessages(), keeperName + " says, \"I don't deal in stolen merchandise!\"");

    keeper = put(makeHuman(HumanType::blackMarketDealer), 6, 7);
    // Hands the house to the dealer, and since debt() asks the fixture's keeper, it now asks him
    // too.
    player->getTarget(rel_feature)->perform(msg_setOwner, keeper);
    terminal.type("y");
    stealAndOffer();
    EXPECT_EQ(player->getVal(val_money), fromCents(45));
    EXPECT_EQ(debt(), "nothing.") << "the dealer is not owed what the pharmacist was";
}

TEST_F(Shop, ADeadKeeperIsOwedNothing) {
    openAndWalkIn();
    giveDollars(3);
    const Target ware = pickUp(stock(puddings(2)));
    const Target house = player->getTarget(rel_feature);
    keeper->takeDamage(fatalBlow());
    // Puts what is left of the keeper at a known place, so that the account can still be asked of
    // him.
    put(keeper, 7, 7); // whether or not a body was left

    EXPECT_EQ(settle(""), "You owe the cadaver nothing.");
    EXPECT_EQ(labelOf(ware), "2 puddings");
    takeMessages();
    // He goes out and in twice, but the remark on the empty house may come just once, in either of
    // its two wordings.
    for (int visit = 0; visit < 2; ++visit) {
        put(player, 3, 5);
        put(player, 4, 5);
    }
    EXPECT_THAT(takeMessages(), AnyOf("This place seems to be deserted.", "A layer of dust coats the floor."));
    player->act(msg_describeArea);
    EXPECT_EQ(takeMessages(), "You stand in an abandoned hardware store.");
}

TEST_F(Shop, TheKeeperInheritsFromWhoeverDiesInIt) {
    openAndWalkIn();
    resetMessages();
    // The blank is for the prompt that comes with the player's death.
    terminal.type(" ");
    player->takeDamage(fatalBlow());
    EXPECT_THAT(history(), StartsWith("<!You die.>  " + keeperName + " inherits all of your possessions.  So long"));
}

TEST_F(Shop, TheKeeperGuardsHisAnimals) {
    openAndWalkIn();
    const Target horse = make<Monster>(Species::horse, Sex::female);
    horse->perform(msg_setOwner, keeper);
    giveBrain({.image = {}, .subject = put(horse, 6, 5)});
    ASSERT_FALSE(keeper->canPerform(msg_isHostile, player));

    // The blow does no damage. That the player is named as its attacker is enough to turn the
    // keeper against him.
    horse->takeDamage({.values = {}, .attacker = player, .weapon = player});
    EXPECT_EQ(takeMessages(), keeperName + " says, \"Keep away from that mare!\"");
    EXPECT_TRUE(keeper->canPerform(msg_isHostile, player));
}

// Errands are quests that a keeper gives. The quest either gets its thing from the test or hides
// one of its own below ground.
class Errand : public Shop {
protected:
    std::string talk() const {
        player->perform(msg_chat, keeper);
        return takeMessages();
    }
};

TEST_F(Errand, IsAskedFoundAndRewarded) {
    const Target wanted = food("a pudding");
    open(HumanType::salesman, makeBarePlayer(), make<Quest>(Image{}, wanted));
    wanted->perform(msg_setOwner, keeper);
    put(player, 5, 5);
    // Before the errand is told, the wanted pudding is an ordinary ware of the keeper's and is
    // merely deducted. The same steps count as finding it once he has asked.
    putDown(give(wanted));
    EXPECT_THAT(takeMessages(), EndsWith("\"Deducted.\"")) << "finding it unasked does not count";

    EXPECT_EQ(talk(), "\"Please help retrieve my pudding.\"  \"I lost it somewhere deep underground.\"");
    EXPECT_EQ(talk(), "\"Please bring me my pudding soon!\"");
    putDown(pickUp(wanted));
    EXPECT_THAT(takeMessages(), HasSubstr("\"My pudding!  You found it!\""));

    EXPECT_THAT(talk(), HasSubstr("Please accept this small token as a reward.\"  "));
    EXPECT_EQ(talk(), "\"Thank you!\"");
    // The reward is all he holds: the pudding stayed with its owner.
    EXPECT_EQ(player->contents().numData(), 1);
}

TEST_F(Errand, HidesItsThingAsDeepAsTheGiverIsExperienced) {
    open(HumanType::hillbilly, makeBarePlayer(), make<Quest>());
    // open() has already put the giver on the map. Moving him must not hide a second thing.
    put(keeper, 6, 6);
    const List<Req>& hidden = Map::getLevelHandle({40, 10, -3}).requirements();
    ASSERT_EQ(hidden.numData(), 1);
    EXPECT_EQ(hidden.front().target->getTarget(rel_owner), keeper);
}

TEST_F(Errand, HidesItsThingOnALevelBuiltBeforeWhenTheLevelIsNextLoaded) {
    constexpr Point3d hidingPlace{40, 10, -3};
    // A level that exists already cannot take the thing while it is being built, so the
    // requirement has to wait until it is loaded.
    tile(0, 0, -3); // built, and gone to its file, before the giver hides anything
    unloadLevels();
    open(HumanType::hillbilly, makeBarePlayer(), make<Quest>());
    const Sorted<Req>& hidden = Map::getLevelHandle(hidingPlace).requirements();
    ASSERT_EQ(hidden.numData(), 1);
    // Keeps a handle of its own, because the list is emptied as soon as the level is loaded.
    const Target wanted = hidden.front().target;
    EXPECT_FALSE(wanted->parent());

    Point3d lying = OFF_MAP;
    // The first visit places the thing and the second has to find it on the same square, read back
    // from the file and not placed anew.
    for (int visit = 0; visit < 2; ++visit) {
        Level& level = Map::levelAt(at(0, 0, -3));
        EXPECT_TRUE(hidden.isEmpty());
        int things = 0;
        for (const Point square : level.getBorderRect().points()) {
            // A square without objects may have no list at all.
            const Sorted<Target>* there = level.objectsAt({square, hidingPlace.z});
            things += there ? there->numData() : 0;
        }
        EXPECT_EQ(things, 1);
        if (visit == 0) lying = wanted->getLocation();
        EXPECT_EQ(Map::cellOf(lying), hidingPlace);
        EXPECT_EQ(wanted->getLocation(), lying) << "placed once";
        unloadLevels();
    }

    EXPECT_THAT(talk(), StartsWith("\"Please help retrieve my "));
    // put() counts from the corner of the little world, so the origin is taken off the map
    // position again.
    put(player, lying.x - origin.x, lying.y - origin.y, lying.z);
    give(wanted);
    EXPECT_THAT(takeMessages(), HasSubstr("!  You found it!\""));
    put(player, 3, 5);
    EXPECT_THAT(talk(), HasSubstr("Please accept this small token as a reward.\"  "));
    EXPECT_EQ(talk(), "\"Thank you!\"");
}

TEST_F(Errand, StaysWithItsGiverInTheFilesAndInDeath) {
    const Target wanted = food("a pudding");
    keeper = makeHuman(HumanType::yokel, Sex::male, make<Quest>(Image{}, wanted));
    giveBrain({.image = {}, .subject = keeper});
    wanted->perform(msg_setOwner, keeper);
    // The errand is told to someone else before the giver goes through the files. The reminder
    // below shows that having asked was saved with him.
    keeper->perform(msg_chattedTo, makeHuman(HumanType::rustic));

    keeper = throughTheSwapFiles(keeper);
    enter();
    put(keeper, 6, 5);
    EXPECT_EQ(talk(), "\"Please bring me my pudding soon!\"");

    keeper->takeDamage(fatalBlow());
    // The quest must not be left among his belongings, where the player could pick it up.
    for (const Target& thing : tile(6, 5)->contents()) EXPECT_FALSE(thing->istype(tg_quest));
}

} // namespace
