// A stack of identical things: one prototype, its only content, and a count.
#pragma once

#include "objects/raw_target.h"

// No merge makes a larger one and no save holds one. A single payment stays below it.
inline constexpr int largestStack = 250'000;

class Quantity : public RawTarget {
public:
    Quantity(Target prototype, int count);
    Quantity(const Quantity&) = default;
    explicit Quantity(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_quantity; }
    bool istype(TypeTag tag) const override;
    Target clone() override { return make<Quantity>(*this); }
    int getCount() const override { return count; }
    String getName(NameForm form) const override;

    Image getImage() const override { return prototype()->getImage(); }
    Image getMenuKey() const override { return prototype()->getMenuKey(); }
    void setMenuKey(char key) override { prototype()->setMenuKey(key); }
    std::uint32_t setFlag(std::uint32_t bits) override { return prototype()->setFlag(bits); }
    bool testFlag(std::uint32_t bits) const override { return prototype()->testFlag(bits); }
    Order compare(const Target& other) const override { return prototype()->compare(other); }
    int getSkill(Skill skill, SkillSum sum) const override { return prototype()->getSkill(skill, sum); }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;
    bool stacksWith(const Target& other) const override;

    // Splits that many off. A last piece that stays behind becomes a plain thing, which the stack's holders then reach.
    Target detach(int wanted = wholeStack) override;
    void takeDamage(const AttackRecord& attack) override;

private:
    const Target& prototype() const;
    bool absorb(const Target& arrival);
    bool takeOrPassOn(const Target& thing);
    bool beHandledBy(const Target& handler);
    void becomeSingleThing();
    int timesCount(int each) const;

    int count;
};
