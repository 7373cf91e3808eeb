// A patch of gas on one square. It spreads on turns of its own, thinning out until it is gone.
#pragma once

#include "objects/item.h"

class Cloud final : public Item {
public:
    Cloud(const ItemRequest& request, Material material);
    explicit Cloud(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_cloud; }
    bool istype(TypeTag tag) const override { return tag == tg_cloud || Item::istype(tag); }
    Target clone() override; // the two halve its strength between them
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& /*other*/) const override { return false; }
    void takeDamage(const AttackRecord& /*attack*/) override {}

private:
    static constexpr int fullStrength = 100;

    bool liesOnSquare() const;
    void settle();
    void lift();
    void awaitTurn();
    bool vanish();
    bool drift();

    Material material;
    int strength = fullStrength;
};
