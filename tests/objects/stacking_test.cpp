#include "objects/stand_ins.h"

using Stacking = AmongStandIns;

TEST_F(Stacking, TwoThingsBecomeOneStackThatBothHandlesReach) {
    const Target ground = thing(Sort::box);
    const Target first = put(ground, thing(Sort::coin));
    const Target second = put(ground, thing(Sort::coin));
    // After the merge both handles lead to the same stack, so they compare equal.
    EXPECT_EQ(first, second);
    EXPECT_EQ(contentsOf(ground), "2 coins");
    EXPECT_FALSE(first->getTarget(rel_owner));

    put(ground, stack(Sort::coin, 3));
    put(ground, thing(Sort::coin));
    EXPECT_EQ(contentsOf(ground), "6 coins");
}

TEST_F(Stacking, AStackArrivingOnACarriedPieceIsAddedToIt) {
    const Target carrier = person(gender_male);
    const Target coin = put(carrier, thing(Sort::coin));
    put(carrier, stack(Sort::coin, 40));
    EXPECT_EQ(contentsOf(carrier), "41 coins");
    // The coin was his before the 40 arrived, and the merged stack stays his.
    EXPECT_EQ(coin->getTarget(rel_owner), carrier);
}

TEST_F(Stacking, NoStackGrowsBeyondWhatASaveMayHold) {
    const Target ground = thing(Sort::box);
    put(ground, stack(Sort::coin, largestStack - 1));
    // This brings the stack to exactly largestStack. The next two coins find no room and form a
    // stack of their own.
    put(ground, thing(Sort::coin));
    put(ground, stack(Sort::coin, 2));
    // Going through the swap files shows that a stack of the full size can also be read back.
    EXPECT_THAT(contentsOf(throughTheSwapFiles(ground)), testing::MatchesRegex("250000 coins.* 2 coins"));
}

TEST_F(Stacking, ThingsThatDifferStayApart) {
    const auto boxOf = [](int coins) {
        const Target box = thing(Sort::box);
        put(box, stack(Sort::coin, coins));
        return box;
    };
    EXPECT_TRUE(boxOf(3)->stacksWith(boxOf(3)));
    // Boxes are compared by their contents too, so 3 coins against 4 keeps them apart.
    EXPECT_FALSE(boxOf(3)->stacksWith(boxOf(4)));
    EXPECT_FALSE(thing(Sort::box)->stacksWith(boxOf(3)));

    const Target lettered = thing(Sort::coin);
    lettered->setMenuKey('a');
    const Target flying = thing(Sort::coin);
    flying->act(msg_clearStackFlag);
    const Target owned = thing(Sort::coin);
    owned->perform(msg_setOwner, person(gender_male));
    // Each odd coin differs from the stack in one respect: its letter, its stack flag or its
    // owner.
    for (const Target& odd : {lettered, flying, owned}) EXPECT_FALSE(stack(Sort::coin, 2)->stacksWith(odd));
}

TEST_F(Stacking, SplittingConservesThePiecesAndALastOneBecomesAPlainThing) {
    const struct {
        int taken;
        const char* part;
        const char* rest;
    } cases[] = {{1, "a coin", "3 coins"}, {2, "2 coins", "2 coins"}, {3, "3 coins", "a coin"},
                 {4, "4 coins", ""},       {0, "4 coins", ""},        {9, "4 coins", ""}};
    for (const auto& [taken, part, rest] : cases) {
        const Target ground = thing(Sort::box);
        const Target coins = put(ground, stack(Sort::coin, 4));
        EXPECT_EQ(coins->detach(taken)->getLabel(), part);
        EXPECT_EQ(contentsOf(ground), rest);
        // Taking 3 of 4 leaves one coin, and the old handle then leads to a plain Thing. In the
        // other cases it still leads to a stack.
        EXPECT_EQ(coins->istype(tg_quantity), taken != 3);
    }
}

TEST_F(Stacking, APieceIsOnePieceEvenWhenTheLastOneJoinsAnotherStack) {
    const Target carrier = person(gender_male);
    const Target his = stack(Sort::coin, 5);
    his->perform(msg_setOwner, carrier);
    put(carrier, his);
    const Target nobodys = put(carrier, stack(Sort::coin, 2));

    EXPECT_EQ(nobodys->detach(1)->getCount(), 1);
    // Taking one of nobody's two coins leaves a single coin that joins his five, which makes 6.
    // The detached piece must still count as 1.
    EXPECT_EQ(contentsOf(carrier), "6 coins");
}

TEST_F(Stacking, AStackAnswersSkillQuestionsLikeItsPiece) {
    EXPECT_EQ(stack(Sort::coin, 1)->getSkill(Skill::fighting, withAttribute), 0);
}

TEST_F(Stacking, OnlyALivingTradersGoodsCarryAPrice) {
    const Target coins = stack(Sort::coin, 3);
    const Target apple = thing(Sort::apple);
    // Gives the same two objects to each owner in turn, so the labels can differ through the owner
    // alone.
    const auto labelsWhenOwnedBy = [&](const Target& owner) {
        coins->perform(msg_setOwner, owner);
        apple->perform(msg_setOwner, owner);
        return coins->getLabel() + " / " + apple->getLabel();
    };
    const Target trader = person(gender_male, Person::trader);
    // A Thing costs 5 cents, so three coins come to 15c.
    EXPECT_EQ(labelsWhenOwnedBy(trader), "3 coins (unpaid, 15c; 5c each) / an apple (unpaid, 5c)");
    EXPECT_EQ(labelsWhenOwnedBy(person(gender_male)), "3 coins / an apple");
    // The same trader, once dead, no longer puts a price on his goods.
    trader.as<Person>()->alive = false;
    EXPECT_EQ(labelsWhenOwnedBy(trader), "3 coins / an apple");
}
