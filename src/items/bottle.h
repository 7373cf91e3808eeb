// A waterskin, gourd, vial or bottle: it holds one fluid, and can be drunk from.
#pragma once

#include "items/container.h"

class Bottle final : public Container {
public:
    // With Material::none it is a waterskin or a vial.
    Bottle(const ItemRequest& request, Material wanted);
    explicit Bottle(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_bottle; }
    bool istype(TypeTag tag) const override { return tag == tg_bottle || Container::istype(tag); }
    Target clone() override { return make<Bottle>(*this); }
    String getName(NameForm form) const override;

    Image getImage() const override;
    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;

private:
    void become(Material other);
    bool beDrunkFrom(const Target& drinker);

    Material material = Material::glass;
};
