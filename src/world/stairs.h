// Stairs to the level directly above or below. They know only the depth that they lead to.
#pragma once

#include "objects/item.h"

class Stairs : public Item {
public:
    Stairs(const ItemRequest& request, int targetDepth);
    explicit Stairs(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_stairs; }
    bool istype(TypeTag tag) const override { return tag == tg_stairs || Item::istype(tag); }
    Target clone() override { return make<Stairs>(*this); }
    String getName(NameForm form) const override { return "#staircase~" + Item::getName(form); }
    bool stacksWith(const Target& /*other*/) const override { return false; }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;

    // Where they are put decides whether they lead up or down.
    void setParent(Target newParent) override;

private:
    bool leadUp() const { return targetDepth > getLocation().z; }
    bool describeHere() const;

    std::int8_t targetDepth;
};

Target makeStairs(int targetDepth);
