/*
 * Checks how creatures are drawn from the species table, and how they are named, answer a chat,
 * leave trophies and serve as mounts. Where the species matters a creature is made directly;
 * spawnMonster() and makeMount() choose one that fits a request. Messages gather until
 * takeMessages() empties them, so the tests clear them before the sentence that they compare.
 */
#include <set>

#include "creatures/mount.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "support/stage.h"
#include "support/test_player.h"

using testing::ElementsAre;

namespace {

using Beasts = Stage;

TEST_F(Beasts, EverySpeciesThatQualifiesIsChosenAndNoOther) {
    const BeastRequest request{.habitats = Habitat::sewers, .level = 1};
    std::set<int> qualified;
    // The search starts at row 3, since rows 1 and 2 are the ones that makeMount() draws below.
    for (int row = 3; row < NUM_SPECIES; ++row) {
        const SpeciesInfo& info = speciesTable.rows[row];
        if (info.minimumLevel <= 1 && (info.habitats & Habitat::sewers)) qualified.insert(row);
    }
    std::set<int> monsters;
    std::set<int> mounts;
    // The choice is random, so 200 draws give each species that qualifies ample chance to turn up.
    // Comparing whole sets finds one too many as well as one left out.
    for (int draw = 0; draw < 200; ++draw) {
        monsters.insert(spawnMonster(request)->getVal(val_kind));
        mounts.insert(makeMount({})->getVal(val_kind));
    }
    EXPECT_EQ(monsters, qualified);
    EXPECT_THAT(mounts, ElementsAre(1, 2));
}

TEST_F(Beasts, NoneIsMadeWhereNoSpeciesQualifies) {
    EXPECT_FALSE(spawnMonster({.level = -1}));
    EXPECT_FALSE(makeMount({.habitats = Habitat::sewers}));
    // A failed request must leave no event behind, whereas a rat that is made has its first turn
    // at time 0.
    EXPECT_TRUE(pendingEvents().isEmpty());
    EXPECT_THAT(turnsOf(spawnMonster({.kind = Species::rat})), ElementsAre(0));
}

TEST_F(Beasts, NamesShowSexLevelWorthAndDeath) {
    const Target man = make<Monster>(Species::human, Sex::male);
    const Target bicycle = make<Mount>(Species::bicycle);
    EXPECT_EQ(man->getLabel(), "a 1st level man (32xp)");
    EXPECT_EQ(man->getVal(val_gender), gender_male);
    EXPECT_EQ(make<Monster>(Species::horse, Sex::female)->getName(NameForm::proper), "mare");
    EXPECT_EQ(make<Monster>(Species::cat, Sex::female)->getName(NameForm::plain), "#cat~");
    EXPECT_EQ(bicycle->getLabel(), "a bicycle");

    // Death removes the level and the gender from the man but not his worth. The bicycle is
    // labelled broken, while its brief name still says dead.
    kill(man);
    kill(bicycle);
    EXPECT_EQ(man->getLabel(), "a dead man (32xp)");
    EXPECT_EQ(man->getVal(val_gender), gender_neuter);
    EXPECT_EQ(bicycle->getLabel(), "a broken bicycle");
    EXPECT_EQ(bicycle->getName(NameForm::brief), "#dead bicycle~");
}

TEST_F(Beasts, EachAnswersAChatInItsOwnWay) {
    struct Case {
        Species species;
        const char* answer;
    };
    const Case cases[] = {
        {Species::horse, "The stallion neighs.  You can not understand the stallion."},
        {Species::triffid, "The triffid says nothing."},
        {Species::bicycle, "The bicycle says nothing."},
        {Species::blackDoll, "The black doll says, \"En effet, absolument la fin.\""},
        {Species::miGo, "The mi-go buzzs."},
        {Species::mimic, "The mimic says, \"Shut up and fight me!\""},
    };
    const Target player = put(makeBarePlayer(), 0, 0);
    int x = 0;
    for (const Case& each : cases) {
        const Target creature = withBrain(beast(each.species, ++x, 1));
        takeMessages();
        EXPECT_TRUE(creature->perform(msg_chattedTo, player));
        EXPECT_EQ(takeMessages(), each.answer);
    }

    const Target carcass = make<Monster>(Species::horse, Sex::male);
    kill(carcass);
    takeMessages();
    carcass->perform(msg_chattedTo, player);
    EXPECT_EQ(takeMessages(), "The dead stallion says nothing.");
}

TEST_F(Beasts, AnAnswerEndsWithTheBeastAsTheLastSubject) {
    const Target player = put(makeBarePlayer(), 0, 0);
    const Target stallion = withBrain(beast(Species::horse, 1, 1));
    takeMessages();
    stallion->perform(msg_chattedTo, player);
    // The messages are not emptied first, so the answer and the bite come back as one text.
    addMessage(subjectName(stallion) + " bites " + objectName(player) + ".");
    EXPECT_EQ(takeMessages(), "The stallion neighs.  You can not understand the stallion.  The stallion bites you.");
}

TEST_F(Beasts, SomeLeaveATrophy) {
    const auto leaves = [](const Target& creature, TypeTag trophy) {
        // The kind serves as x and the type as y, so a rabbit made as a Monster and one made as a
        // Mount fall on different squares. On a shared one, the last check would find the remains
        // left by the mount.
        kill(put(creature, creature->getVal(val_kind), creature->gettype()));
        const Target square = tile(creature->getVal(val_kind), creature->gettype());
        return std::ranges::any_of(square->contents(), [&](const Target& thing) { return thing->istype(trophy); });
    };
    EXPECT_TRUE(leaves(make<Monster>(Species::blackBear), tg_clothing));
    EXPECT_TRUE(leaves(make<Mount>(Species::scarecrow), tg_clothing));
    EXPECT_TRUE(leaves(make<Mount>(Species::rabbit), tg_remains));
    EXPECT_FALSE(leaves(make<Monster>(Species::rabbit), tg_remains));
}

TEST_F(Beasts, AMountStandsInNobodysWay) {
    const Target bicycle = put(make<Mount>(Species::bicycle), 1, 1);
    const Target man = extra(2, 1);
    // The tile accepts a man although the bicycle stands on it, and the bump is refused. Once
    // given to him, the bicycle has the man as its container.
    EXPECT_TRUE(tile(1, 1)->canPerform(msg_take, man));
    EXPECT_FALSE(bicycle->perform(msg_bump, man));
    EXPECT_TRUE(man->canPerform(msg_mount, bicycle));
    EXPECT_EQ(bicycle->getSkill(Skill::piloting, withAttribute), 10);
    EXPECT_EQ(give(man, bicycle)->getTarget(rel_container), man);
}

} // namespace
