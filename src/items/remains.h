// A bone of some species.
#pragma once

#include "objects/item.h"
#include "rules/species.h"

class Remains final : public Item {
public:
    // With crInvalid it is of any species.
    Remains(const ItemRequest& request, Species wanted);
    explicit Remains(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_remains; }
    bool istype(TypeTag tag) const override { return tag == tg_remains || Item::istype(tag); }
    Target clone() override { return make<Remains>(*this); }
    String getName(NameForm form) const override;

    // There is nothing to learn about a bone.
    std::uint32_t setFlag(std::uint32_t /*bits*/) override { return flags; }
    bool testFlag(std::uint32_t /*bits*/) const override { return true; }

    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;
    int getSkill(Skill skill, SkillSum /*sum*/) const override { return skill == Skill::fighting ? 1 : 0; }
    AttackRecord getAttack() const override { return {}; }
    std::optional<CombatValues> getCombatValues(CombatKind wanted) const override;

private:
    void become(Species other, char glyph);

    Species species = Species::human;
};
