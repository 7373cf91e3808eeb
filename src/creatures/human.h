// Human, the people of the world: outlaws, townsfolk, and the keepers of houses and shops (human_keeper.cpp).
#pragma once

#include "creatures/creature.h"
#include "creatures/human_type.h"

// Honour, noun, outfit and speech are looked up in the type's row through info() whenever they are
// needed, while level and colour are copied into the creature at construction. What a person
// stores beyond a Creature is the type and perhaps a quest.
class Human final : public Creature {
public:
    // Without equipment, a name or a brain: see makeHuman.
    Human(HumanType type, Sex wantedSex, Target quest);
    Human(const Human& other);
    explicit Human(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_human; }
    bool istype(TypeTag tag) const override { return tag == tg_human || Creature::istype(tag); }
    Target clone() override { return make<Human>(*this); }
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    // The level counts in full towards each skill: a level 5 sheriff has 5 more than Creature
    // alone would give.
    int getSkill(Skill skill, SkillSum sum) const override { return Creature::getSkill(skill, sum) + level; }

private:
    friend Target makeHuman(HumanType type, Sex sex, Target quest);

    std::vector<Target> belongings() const override;
    void afterLoading() override;
    void onDeath() override;

    // `any` has no row; the constructor replaces it through pickType before this is used.
    const HumanTypeInfo& info() const { return humanTypeTable[humanType]; }
    // Relies on the keepers being the last types in the enumeration.
    bool isKeeper() const { return humanType >= firstKeeperType; }
    bool isVisible() const { return getVal(val_visible) != 0; }
    bool isWaryOf(const Target& other) const;
    const char* noun() const;
    String listName() const;
    String possessiveName() const;

    void equip();
    bool drawWeapon();
    bool answer(const Target& speaker);
    bool resistMutation();
    bool takeNotice();
    bool moveWithQuest(Message message, const Target& other);

    // human_keeper.cpp
    String speechPrefix() const;
    void say(const String& words) const;
    bool watchArea(const Target& arrival);
    void receiveVisitor(const Target& visitor);
    // Not const, because the first welcome marks the keeper as named.
    String welcome(const Target& visitor, const Target& place);
    void receiveGoods(const Target& goods);
    void acquire(const Target& goods);
    void considerBuying(const Target& goods);
    void trackWare(const Target& ware);
    void charge(const Target& ware, const Target& container);
    void takeBack(const Target& ware);
    void mindPossession(const Target& thing);
    bool guard(const Target& ward);

    // Declared before `attached` because members are initialised in this order, and the loading
    // constructor must read the type first, as save wrote it.
    HumanType humanType;
    Target attached; // a Quest, or null
};

// A person with the equipment of the type. The brain is the caller's to give.
Target makeHuman(HumanType type = HumanType::any, Sex sex = Sex::unspecified, Target quest = {});
