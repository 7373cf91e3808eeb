// Knives, swords, axes, clubs and polearms.
#pragma once

#include "items/kinds.h"
#include "items/weapon.h"
#include "rules/item_classes.h"

// Places hand weapons under Weapon, which holds the kind and does the naming, saving and stacking;
// this class supplies the words for the name and its own answers about fighting.
class Melee final : public Weapon {
public:
    // With WeaponClass::any the sources do not matter.
    Melee(const ItemRequest& request, WeaponClass weaponClass, Sources sources);
    explicit Melee(ObjectReader& in);

    TypeTag gettype() const override { return tg_melee; }
    // Falls back on the base, so a melee weapon also passes for tg_weapon, whereas gettype() gives
    // the exact class.
    bool istype(TypeTag tag) const override { return tag == tg_melee || Weapon::istype(tag); }
    Target clone() override { return make<Melee>(*this); }

    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    int getSkill(Skill skill, SkillSum sum) const override;
    AttackRecord getAttack() const override;
    std::optional<CombatValues> getCombatValues(CombatKind wanted) const override;

private:
    const char* adjective() const override;
    const char* noun() const override;
    void drawKind();
    CombatValues ownDamage() const;
    CombatValues attackValues() const;
};
