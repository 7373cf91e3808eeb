#include "objects/stand_ins.h"

namespace {

class Things : public AmongStandIns {
protected:
    const Target here = make<Spot>(Point3d{10, 10, 0});
    const Target west = make<Spot>(Point3d{9, 10, 0});
    const Target kicker = put(west, person(gender_you, Person::player));
    // A kick is an attack whose weapon is the attacker himself.
    const AttackRecord kick{.attacker = kicker, .weapon = kicker};
};

} // namespace

TEST_F(Things, AKickSendsAThingFlyingAndOntoTheKickersBill) {
    const Target apple = thing(Sort::apple);
    apple->perform(msg_setOwner, person(gender_male, Person::trader));
    put(here, apple)->takeDamage(kick);

    ASSERT_EQ(flights.size(), 1u);
    // The kicker stands at x 9 and the apple at x 10, so the push points along positive x.
    EXPECT_EQ(flights[0].push, Point(3, 0));
    EXPECT_TRUE(kicker.as<Person>()->bill.contains(apple));
}

TEST_F(Things, AKickedStackScattersSomeOfItsPiecesAndLosesNone) {
    const Target coins = put(here, stack(Sort::coin, 8));
    coins->takeDamage(kick);

    EXPECT_THAT(flights.size(), testing::AllOf(testing::Ge(2u), testing::Le(5u)));
    // Whatever number flies off, the remainder and the single pieces must add up to the original
    // 8.
    EXPECT_EQ(coins->getCount() + flights.size(), 8u);
    for (const Flight& flight : flights) {
        EXPECT_EQ(flight.thing->getCount(), 1);
        EXPECT_EQ(flight.thing->parent(), here);
    }
    EXPECT_EQ(takeMessages(), "The coins scatter!");
}

TEST_F(Things, ABlowNeedsNeitherAttackerNorWeapon) {
    for (const Target& struck : {thing(Sort::apple), stack(Sort::coin, 2)}) {
        struck->perform(msg_setOwner, kicker);
        put(here, struck)->takeDamage({});
    }
    // The blow broke the stack of two into separate coins.
    EXPECT_EQ(contentsOf(here), "a coin, a coin, an apple");
}

TEST_F(Things, StrikingACreatureGivesNoTitleToWhatItCarries) {
    const Target victim = put(here, person(gender_male));
    const Target apple = put(victim, thing(Sort::apple));
    victim->perform(msg_handledBy, kicker);

    EXPECT_EQ(victim->getTarget(rel_holder), kicker);
    EXPECT_FALSE(apple->getTarget(rel_owner));
}

TEST_F(Things, OnlyThePlayerIsToldHowAMealTastes) {
    put(here, thing(Sort::apple))->perform(msg_eaten, kicker);
    EXPECT_EQ(takeMessages(), "You eat the apple.  This apple tastes delicious.");

    const Target boots = put(here, thing(Sort::boots));
    boots->perform(msg_eaten, kicker);
    EXPECT_EQ(takeMessages(), "You eat the boots.  Yuck!  These boots are tough and inedible.");

    boots->perform(msg_eaten, put(west, person(gender_female)));
    EXPECT_EQ(takeMessages(), "The woman eats the boots.");
}
