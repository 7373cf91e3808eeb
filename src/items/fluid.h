// A puddle or a bottleful of a liquid or a powder.
#pragma once

#include "objects/item.h"

class Fluid final : public Item {
public:
    // With Material::none it is of any material that can be poured.
    Fluid(const ItemRequest& request, Material wanted);
    explicit Fluid(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_fluid; }
    bool istype(TypeTag tag) const override { return tag == tg_fluid || Item::istype(tag); }
    Target clone() override { return make<Fluid>(*this); }
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;
    void takeDamage(const AttackRecord& attack) override;

private:
    void become(Material other);
    bool beDrunkBy(const Target& drinker);
    bool describePuddle() const;
    void scatter();

    Material material = Material::water;
};
