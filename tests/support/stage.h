// The fixture of the creatures' scenes: open sand in plain sight, a few props, and a check that nothing leaks.
#pragma once

#include <algorithm>

#include "creatures/brain.h"
#include "creatures/monster.h"
#include "items/makers.h"
#include "objects/quantity.h"
#include "objects/timeline.h"
#include "support/leak_check.h"
#include "support/little_world.h"

// A person whose figures a test sets by hand. He cannot be saved.
class Extra : public Creature {
public:
    explicit Extra(const char* noun) : Creature(CreatureInit{}), noun(noun) { setSpecies(Species::human); }

    Target clone() override { UNREACHABLE(); }
    String getName(NameForm form) const override {
        return form == NameForm::possessive ? "his" : String(isAlive() ? "#" : "#dead ") + noun + "~";
    }
    int getVal(Query query) const override {
        if (query == val_shopKeeper) return keepsShop;
        return query == val_combatFlags ? knacks : Creature::getVal(query);
    }

    using Creature::experience;
    using Creature::maxStats;
    using Creature::stats;
    int knacks = 0;
    bool keepsShop = false;

private:
    const char* noun;
};

// A thing that stops movers and shots, and remembers the blows that reach it. Its defence is all zero.
class Post : public Item {
public:
    Post() : Item(ItemRequest{}) {}

    Target clone() override { UNREACHABLE(); }
    String getName(NameForm /*form*/) const override { return "#post~"; }
    bool stacksWith(const Target& /*other*/) const override { return false; }
    bool canPerform(Message message, const Target& other) const override {
        return message == msg_bump || Item::canPerform(message, other);
    }
    bool perform(Message message, Target other) override {
        return message == msg_block ? blocks : Item::perform(message, other);
    }
    int getVal(Query query) const override { return query == val_living ? peaceful : Item::getVal(query); }
    void takeDamage(const AttackRecord& attack) override {
        blows.push_back(attack.values);
        if (fragile) detach();
    }

    std::vector<CombatValues> blows;
    bool fragile = false;
    bool blocks = false;
    bool peaceful = false; // it passes for a living thing
};

// A feature that is somebody's property, and counts the pieces that are brought into it.
class Premises : public Item {
public:
    Premises(Rectangle area, Target keeper) : Item(ItemRequest{}), area(area) { owner = std::move(keeper); }

    Target clone() override { UNREACHABLE(); }
    bool istype(TypeTag tag) const override { return tag == tg_feature; }
    Rectangle getArea() const override { return area; }
    Target getTarget(Relation relation) const override {
        return relation == rel_container ? owner : Item::getTarget(relation);
    }
    bool perform(Message message, Target other) override {
        if (message == msg_enteredArea) arrivals += other->getCount();
        return true;
    }

    int arrivals = 0;

private:
    Rectangle area;
};

class Stage : private LeakCheck, public LittleWorld {
protected:
    Stage() { seeEverything(); }

    // His rolls of coordination never fail, and he dodges everything.
    static Target expert(int x, int y) {
        Target man = put(make<Extra>("expert"), x, y);
        man.as<Extra>()->stats.coordination = 40;
        return man;
    }
    static Target extra(int x, int y) { return put(make<Extra>("extra"), x, y); }
    static Target beast(Species species, int x, int y) { return put(make<Monster>(species, Sex::male), x, y); }
    static Target withBrain(Target creature) {
        giveBrain({.subject = creature});
        return creature;
    }

    // The five by five squares at the origin.
    static Target premisesOf(const Target& keeper) {
        Target premises = make<Premises>(Rectangle(origin.toPoint(), at(4, 4).toPoint()), keeper);
        Map::levelAt(origin).addFeature(premises);
        return premises;
    }

    static Target melee(const char* name) { return rerollUntilNamed(makeMelee(), name); }
    static Target garment(const char* name) { return rerollUntilNamed(makeClothing(), name); }
    static Target stack(Target thing, int count) { return make<Quantity>(thing, count); }
    static Target roundsFor(const Target& gun, int count) {
        const Target round = makeAmmo(static_cast<AmmoClass>(gun->getVal(val_ammoClass)));
        return count == 1 ? round : stack(round, count);
    }
    static Target gun(const char* name, int rounds) {
        Target weapon = rerollUntilNamed(makeRanged(), name);
        if (rounds > 0) weapon->perform(msg_load, roundsFor(weapon, rounds));
        return weapon;
    }

    static Target give(const Target& creature, Target thing) {
        creature->perform(msg_take, thing);
        return thing;
    }
    static void arm(const Target& creature, const Target& primary, const Target& secondary = {}) {
        if (secondary) {
            creature->perform(msg_wield, secondary);
            creature->act(msg_switch);
        }
        creature->perform(msg_wield, primary);
        takeMessages();
    }

    // Takes exactly that many hit points, and names no attacker and no weapon.
    static void hurt(const Target& creature, int points) {
        const auto onePoint = CombatValues::single(DamageType::bash, 1, Element::physical, 34); // 34% of 1d1+2
        for (int blow = 0; blow < points; ++blow) creature->takeDamage({.values = onePoint});
    }
    static void kill(const Target& creature) { hurt(creature, creature->getVal(val_health)); }

    static int countIn(const Target& holder) {
        int count = 0;
        for (const Target& thing : holder->contents()) count += thing->getCount();
        return count;
    }

    // The seconds until each pending delivery of the message.
    static std::vector<int> due(const Target& object, Message message) {
        std::vector<int> delays;
        for (const ev_Handle& event : pendingEvents()) {
            if (event->matches(object, message)) delays.push_back(static_cast<int>(event->time - currentTime()));
        }
        return delays;
    }
    static std::vector<int> turnsOf(const Target& creature) {
        return due(creature.as<Creature>()->getController(), msg_turn);
    }
    static int timesListed(const Target& creature) { return std::ranges::count(Map::creatures(), creature); }
};
