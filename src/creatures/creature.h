// Creature, the base of every being: a thing with a species, attributes, gear, and an actor that gives it its turns.
// Its jobs are spread over the creature_*.cpp files.
#pragma once

#include <cstdint>

#include "core/name.h"
#include "objects/item.h"
#include "rules/money.h"
#include "rules/sex.h"
#include "rules/species.h"
#include "rules/stats.h"

struct CreatureInit {
    ItemRequest item;
    Sex sex = Sex::unspecified;
};

// The experience that a kill brings: the victim's worth, and more of it for each level that the killer lacks.
int killReward(int worth, int victimLevel, int killerLevel);

class Creature : public Item {
public:
    ~Creature() override;
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_creature; }
    bool istype(TypeTag tag) const override { return tag == tg_creature || RawTarget::istype(tag); }
    String getName(NameForm form) const override { return "Creature" + Item::getName(form); }
    Image getMenuKey() const override { return image; }
    void setMenuKey(char /*key*/) override {}
    bool stacksWith(const Target& /*other*/) const override { return false; }
    Order compare(const Target& other) const override;

    // Both take a menu entry for the thing behind it. Wielding an entry that stands for nothing empties the first hand.
    bool canPerform(Message message, const Target& entry) const override;
    bool perform(Message message, Target entry) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;
    Message getBumpMessage() const override { return msg_bump; }
    bool remove(Target thing) override;

    int getSkill(Skill skill, SkillSum sum) const override;
    Check rollCheck(Skill skill, int difficulty) override;
    std::optional<CombatValues> getCombatValues(CombatKind kind) const override;
    void modify(int gain) override;

    // For everyone but the player this includes dying: the dropped gear, the body, and the killer's reward.
    void takeDamage(const AttackRecord& attack) override;

    // Refuses to turn a corpse into a species that leaves none.
    bool setSpecies(Species kind);
    bool isAlive() const { return stats.health > 0; }

    Target getController() const { return controller; }
    void setController(Target actor) { controller = std::move(actor); }

    Target primaryWeapon() const { return primary; }
    Target secondaryWeapon() const { return secondary; }
    Target readiedMissile() const; // null once it has left the creature, whichever way
    const List<Target>& wornThings() const { return worn; }

protected:
    explicit Creature(const CreatureInit& init);
    Creature(const Creature& other); // the copy has no controller
    explicit Creature(ObjectReader& in);

    std::vector<Target> belongings() const override;
    void afterLoading() override;

    // A living creature has taken a blow, which may have been its last.
    virtual void onStruck() {}
    // It has died and dropped its gear, and its body is still in its place.
    virtual void onDeath() {}

    const SpeciesInfo& speciesInfo() const { return speciesTable[species]; }
    void chooseSexIfUnspecified();
    bool isKnownByName() const { return name.isSet() && testFlag(flag_named); }
    int genderBySex() const; // for val_gender: he or she while it lives and has a sex, otherwise it
    void dismissController();

    Species species = crInvalid;
    Sex sex = Sex::unspecified;
    StatBlock maxStats; // both blocks include the species' row
    StatBlock stats;
    std::int32_t experience = 0;
    std::int32_t level = 1;
    Name name;
    Target controller;

    // Whatever it has is in exactly one of these or in its inventory, the pack.
    Sorted<Target> worn;
    Target primary;
    Target secondary;
    Target mount;

    Target missile; // lies in the pack or in something worn; not saved

private:
    static constexpr char corpseGlyph = '%';

    // creature.cpp
    std::vector<Target> gear() const; // wielded, then worn
    bool mutate();

    // creature_actions.cpp
    bool isHostileTo(Target other) const;
    bool beBumpedBy(const Target& mover);
    bool operate(const Target& thing, const char* verb, Query difficulty, Message outcome);
    void tellFailure(const char* verb, const Target& thing) const;
    bool search(const Target& hidden);
    bool disarm(const Target& trap);
    bool take(const Target& thing);
    bool pickUp(const Target& thing);
    bool drop(const Target& thing);
    bool noteHandler(const Target& handler);
    bool describeHere();

    // creature_consuming.cpp
    bool canEat(const Target& food) const;
    bool eat(const Target& food);
    bool beEaten(const Target& eater);
    String tasteTo(const Target& eater) const;
    bool quaff(const Target& drink);
    bool read(const Target& writing);
    bool apply(const Target& tool);

    // creature_paying.cpp
    bool pay(const Target& ware);

    // creature_equipment.cpp
    Target holderThatTakes(const Target& thing) const;
    Target takeOne(const Target& thing);
    bool wear(const Target& thing);
    bool takeOff(const Target& thing);
    bool wield(const Target& thing);
    bool emptyHand();
    bool canSwitchWeapons() const;
    bool switchWeapons(bool silently);
    bool ride(const Target& steed);
    bool dismount();
    bool canReload() const;
    bool reload();
    bool tellsTime() const;

    // creature_attacks.cpp
    bool fight(const Target& target, bool kicking);
    bool shoot(const Target& target);
    bool block(const Target& weapon);
    bool readyMissile(const Target& thing);
    bool throwMissile(const Target& target);
    bool collectReward(const Target& victim);
    void recoverFromAttack(int attackTime);

    // creature_queries.cpp
    int sumOverGear(Query query) const;
    int sumOverGearAndMount(Query query) const;
    int bodyWeight() const;
    int worth() const;
    int weaponSpeed(int use) const;
    FoodClasses foodClass() const;
    std::optional<CombatValues> naturalAttack() const;
    CombatValues defence(CombatKind kind) const;

    // creature_life.cpp
    bool wake();
    bool fallAsleep();
    bool changePlace(Message message, const Target& other);
    bool beHurtBy(const Target& attacker);
    bool isInWater() const;
    bool isOnSleepingLevel() const;
    void startHealing(int effort);
    void resumeHealingOrRotting();
    bool heal();
    bool swim();
    bool rot();
    void die(const AttackRecord& attack);
    void vanish();
};
