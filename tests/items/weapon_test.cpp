#include "items/item_test.h"

using testing::ElementsAre;

namespace {

class Weapons : public ItemTest {
protected:
    Target gun(const char* name) { return give(user, named(makeRanged(), name)); }
};

} // namespace

TEST_F(Weapons, AGunTakesWhatItHasRoomFor) {
    const Target revolver = gun("a light revolver");
    revolver->perform(msg_load, rounds("a light pistol bullet", 4));
    const Target spare = give(user, rounds("a light pistol bullet", 10));
    // Four of six places are taken, so 2 of the 10 go in and 8 stay with the user.
    revolver->perform(msg_load, spare);

    EXPECT_THAT(labelsIn(user), ElementsAre("a light revolver [6/6]", "8 light pistol bullets"));
    // The user still has fitting bullets, so it is the full gun that makes loading impossible.
    EXPECT_FALSE(revolver->canAct(msg_load));
    EXPECT_EQ(revolver->getVal(val_carriedWeight), 26);
}

TEST_F(Weapons, RoundsOfTwoKindsShareTheCapacityAndAllComeOutAgain) {
    const Target revolver = gun("a light revolver");
    revolver->perform(msg_load, rounds("a silver bullet", 2));
    const Target spare = give(user, rounds("a light pistol bullet", 10));
    revolver->perform(msg_load, spare);
    // The first load took 4 beside the 2 silver bullets and left 6. This second one finds no room
    // and must change nothing.
    revolver->perform(msg_load, spare);
    EXPECT_EQ(labelOf(revolver), "a light revolver [6/6]");
    EXPECT_EQ(piecesIn(user, tg_ammo), 6);

    // Hands out a single round from the stack that was loaded first. Asking also takes it out of
    // the gun, which is why the count below is 11 and not 6 + 6 = 12.
    EXPECT_EQ(labelOf(revolver->getTarget(rel_ammo)), "a silver bullet");
    for (const Target& stack : revolver->contents()) revolver->perform(msg_unload, stack);
    EXPECT_EQ(piecesIn(user, tg_ammo), 11);
    EXPECT_FALSE(revolver->canAct(msg_shoot));
    EXPECT_FALSE(revolver->getTarget(rel_ammo));
}

TEST_F(Weapons, TheWrongAmmunitionStaysWhereItIs) {
    const Target pistol = gun("a long pistol");
    for (const Target& thing : {give(user, rounds("an arrow", 3)), gun("a deringer")}) {
        EXPECT_FALSE(pistol->canPerform(msg_load, thing));
        EXPECT_FALSE(pistol->perform(msg_load, thing));
        EXPECT_EQ(thing->parent(), user);
    }
}

TEST_F(Weapons, SingleShotWeaponsSayWhetherTheyAreReady) {
    const Target bow = gun("a long bow");
    const Target musket = gun("a rifled musket");
    // A gun that holds one round shows a word instead of a count. The empty bow shows nothing at
    // all, while the empty musket says so.
    EXPECT_THAT(labelsIn(user), ElementsAre("a rifled musket (empty)", "a long bow"));
    // One of the two arrows fits. The other was never the user's, so it is missing from the list
    // below.
    bow->perform(msg_load, rounds("an arrow", 2));
    musket->perform(msg_load, rounds("a rifle bullet", 1));
    EXPECT_THAT(labelsIn(user), ElementsAre("a rifled musket (loaded)", "a long bow (nocked)"));
    // The definite form drops both "long" and the note in brackets.
    EXPECT_EQ(nameWithArticle(bow, Article::definite), "the bow");
}

TEST_F(Weapons, MutatingLoadedGunsLosesNoRoundAndOverfillsNone) {
    for (int trial = 0; trial < 40; ++trial) {
        const Target revolver = named(makeRanged(), "a light revolver");
        revolver->perform(msg_load, rounds("a silver bullet", 2));
        revolver->perform(msg_load, rounds("a light pistol bullet", 4));
        // Even trials mutate a single gun, odd ones a stack of two.
        const int guns = 1 + trial % 2;
        const Target bag = makeBag();
        // The bag gives rounds that no longer fit a place to go, where they can be counted.
        give(bag, guns == 1 ? revolver : make<Quantity>(revolver, guns))->act(msg_mutate);

        EXPECT_LE(piecesIn(revolver, tg_ammo), revolver->getVal(val_capacity));
        // A stack of two stands for two guns loaded alike, so its rounds count twice. If the new
        // capacity were 5, a single gun would hold 5 with 1 in the bag, making 6, and a pair 2 * 5
        // with 2 in the bag, making 12.
        EXPECT_EQ(guns * piecesIn(revolver, tg_ammo) + piecesIn(bag, tg_ammo), guns * 6);
        for (const Target& stack : revolver->contents()) {
            EXPECT_EQ(stack->getVal(val_ammoClass), revolver->getVal(val_ammoClass));
        }
    }
}

TEST_F(Weapons, OnlyWoodAndSilverThatBreakTheSkinArePure) {
    const std::pair<const char*, int> cases[] = {
        {"a wooden stake", 100}, {"a silver sabre", 100}, {"an ironwood staff", 0}, {"a sabre", 0}};
    for (const auto& [name, purity] : cases) {
        EXPECT_EQ(named(makeMelee(), name)->getCombatValues(CombatKind::attack)->element[Element::purity], purity);
    }
}

TEST_F(Weapons, AThrownBladeHurtsAndIsBlamedOnItsThrower) {
    const Target knife = named(makeMelee(), "a heavy knife");
    knife->perform(msg_handledBy, user);
    // The knife leaves the user's hands for a bag, yet the attack must still name whoever handled
    // it last.
    give(makeBag(), knife);

    const AttackRecord attack = knife->getAttack();
    EXPECT_THAT(attack.values.damage.rows, ElementsAre(3, 1, 4, 0, 0, 0, 0));
    // Resolved against an empty defence, so nothing is taken off the damage.
    EXPECT_GT(attack.values.resolve({}).rollDamage(), 0);
    EXPECT_EQ(attack.attacker, user);
}

TEST_F(Weapons, AFiredRoundSpeaksOfItsShooterAndAThrownOneOfItself) {
    const Target victim = make<StandIn>();
    const Target shell = rounds("a shotgun shell", 1);
    // Nobody has handled the shell yet, so the message can name only the shell itself.
    shell->perform(msg_fight, victim);
    EXPECT_EQ(takeMessages(), "The shotgun shell hits the stranger.");

    shell->perform(msg_handledBy, user);
    // msg_handledBy tells the round who its shooter is, and msg_shoot marks it as fired. From then
    // on the message speaks of the shooter.
    shell->act(msg_shoot);
    EXPECT_EQ(labelOf(shell), "a shot");
    victim.as<StandIn>()->frail = true;
    shell->perform(msg_fight, victim);
    // Shooter and victim share one name, so the second is called "another stranger" to keep them
    // apart.
    EXPECT_EQ(takeMessages(), "The stranger kills another stranger.");
    EXPECT_EQ(victim.as<StandIn>()->deathVerb, "shot");

    // An unseen victim silences the message even though the shooter can be seen.
    victim.as<StandIn>()->visible = false;
    shell->perform(msg_fight, victim);
    EXPECT_EQ(takeMessages(), "");
}
