// Guns and bows. What is loaded is their inventory.
#pragma once

#include "items/kinds.h"
#include "items/weapon.h"
#include "rules/item_classes.h"

// A weapon whose state is its inherited kind plus the rounds in its contents. Messages come in
// through perform(), which hands loading and mutation to the private helpers; these keep the
// rounds within the class and capacity that the kind allows.
class Ranged final : public Weapon {
public:
    // With AmmoClass::any the sources do not matter.
    Ranged(const ItemRequest& request, AmmoClass ammoClass, Sources sources);
    explicit Ranged(ObjectReader& in);

    TypeTag gettype() const override { return tg_ranged; }
    bool istype(TypeTag tag) const override { return tag == tg_ranged || Weapon::istype(tag); }
    Target clone() override { return make<Ranged>(*this); }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    // With rel_ammo this is no mere look: two requests give two different rounds.
    Target getTarget(Relation relation) const override;
    int getSkill(Skill skill, SkillSum sum) const override;
    std::optional<CombatValues> getCombatValues(CombatKind wanted) const override;

private:
    const char* adjective() const override;
    const char* noun() const override;
    String loadState() const override;

    // Counts single rounds, not stacks, so it can be compared with the capacity.
    int roundsLoaded() const;
    bool fires(const Target& thing) const;
    bool load(const Target& ammunition);
    void drawKind();
    void mutateWithLoad();
    void ejectSurplus();
};
