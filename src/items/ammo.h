// Bullets, shells, harpoons, grenades and arrows.
#pragma once

#include "objects/item.h"
#include "rules/item_classes.h"

// One round or a stack of them, whose behaviour depends on its row in the table of kinds and on
// whether it has been fired.
class Ammo final : public Item {
public:
    Ammo(const ItemRequest& request, AmmoClass ammoClass);
    explicit Ammo(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_ammo; }
    bool istype(TypeTag tag) const override { return tag == tg_ammo || Item::istype(tag); }
    Target clone() override { return make<Ammo>(*this); }
    String getName(NameForm form) const override;

    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;
    AttackRecord getAttack() const override;
    std::optional<CombatValues> getCombatValues(CombatKind wanted) const override;

private:
    void drawKind();
    bool strike(const Target& victim);
    // Leaves the cloud, if the kind has one, and removes the round.
    bool burst();

    // Must stay declared before fired: members are initialized in this order, and the loading
    // constructor reads both from the file as it goes.
    int kind = 0;
    bool fired = false; // also of a grenade that has come down
};
