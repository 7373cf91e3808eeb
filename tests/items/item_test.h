// What the tests of things share: somebody to handle them, and short ways to get one of a named kind.
#pragma once

#include <string>
#include <vector>

#include "items/makers.h"
#include "objects/grammar.h"
#include "objects/item.h"
#include "objects/quantity.h"
#include "support/game_test.h"

// As much of a player as a thing needs: it carries, has skills, and keeps the last blow that it took.
class StandIn : public Item {
public:
    StandIn() : Item(ItemRequest{{'@', Colour::white}}) {}

    // Answers to one of the two tags at a time, so a test can turn the player into somebody else
    // halfway by clearing isPlayer.
    bool istype(TypeTag tag) const override { return tag == (isPlayer ? tg_player : tg_human) || Item::istype(tag); }
    // A clone starts with fresh defaults; skills, flags and the last blow are not copied.
    Target clone() override { return make<StandIn>(); }
    // The # and ~ are marks for the grammar code and do not show in finished text, which reads
    // "the stranger".
    String getName(NameForm /*form*/) const override { return "#stranger~"; }
    bool stacksWith(const Target& /*other*/) const override { return false; }

    bool canPerform(Message message, const Target& other) const override {
        return message == msg_isVisible ? visible : Item::canPerform(message, other);
    }
    int getVal(Query query) const override {
        switch (query) {
        case val_alive: return alive;
        case val_fleshAndBlood: return true;
        default: return Item::getVal(query);
        }
    }
    Target getTarget(Relation relation) const override {
        return relation == rel_container ? handle() : Item::getTarget(relation);
    }

    // Ignores which sum is asked for, so a test reads back just what was set or added here and
    // nothing from things carried.
    int getSkill(Skill skill, SkillSum /*sum*/) const override { return skills[skill]; }
    void changeSkill(Skill skill, int amount) override { skills[skill] += amount; }
    // The outcome is set by the test beforehand, which takes chance out of anything that depends
    // on a skill roll.
    Check rollCheck(Skill /*skill*/, int /*difficulty*/) override { return nextCheck; }
    void takeDamage(const AttackRecord& attack) override {
        lastBlow = attack.values;
        // A std::string must not be assigned a null pointer, so an attack without a verb is kept
        // as empty text.
        deathVerb = attack.deathVerb ? attack.deathVerb : "";
        alive = !frail;
    }

    bool isPlayer = true;
    bool visible = true;
    bool alive = true;
    bool frail = false;
    EnumTable<Skill, int, NUM_SKILLS> skills = {};
    Check nextCheck = Check::failure;
    CombatValues lastBlow;
    std::string deathVerb;
};

inline std::string labelOf(const Target& thing) {
    return thing->getLabel().c_str();
}

inline std::vector<std::string> labelsIn(const Target& holder) {
    std::vector<std::string> labels;
    for (const Target& thing : holder->contents()) labels.push_back(labelOf(thing));
    return labels;
}

// The name includes its indefinite article, as in "an axe". The expectation reports a name that
// was not reached here, before the test goes on with the wrong thing.
inline Target named(Target thing, const char* name) {
    rerollUntilNamed(thing, name);
    EXPECT_STREQ(nameWithArticle(thing, Article::indefinite).c_str(), name);
    return thing;
}

// A count of 1 gives the bare round, not a Quantity of one.
inline Target rounds(const char* name, int count) {
    const Target round = named(makeAmmo(), name);
    return count == 1 ? round : make<Quantity>(round, count);
}

// For handing over what must be accepted, since a refusal fails the test. Refusals are tested by
// calling perform directly.
inline Target give(const Target& holder, Target thing) {
    EXPECT_TRUE(holder->perform(msg_take, thing));
    return thing;
}

// Counts pieces, not stacks, so 8 bullets in one stack give 8. It looks at direct contents only:
// rounds inside a gun that the holder carries are left out.
inline int piecesIn(const Target& holder, TypeTag tag) {
    int pieces = 0;
    for (const Target& thing : holder->contents()) pieces += thing->istype(tag) ? thing->getCount() : 0;
    return pieces;
}

class ItemTest : public GameTest {
protected:
    StandIn& standIn() { return *user.as<StandIn>(); }

    const Target user = make<StandIn>();
};
