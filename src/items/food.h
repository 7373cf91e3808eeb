// Rations, fruit, vegetables and bread.
#pragma once

#include "objects/item.h"

// As a request, `any` accepts every food. It is also the group of the food ration, so no narrower
// request matches a ration.
enum class FoodGroup { mushroom, toadstool, treeFruit, root, smallFruit, tropicalFruit, pudding, bread, any };

class Food final : public Item {
public:
    Food(const ItemRequest& request, FoodGroup group);
    explicit Food(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_food; }
    bool istype(TypeTag tag) const override { return tag == tg_food || Item::istype(tag); }
    Target clone() override { return make<Food>(*this); }
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;

private:
    // Sets kind and image together; a kind changed elsewhere would keep the old colour.
    void drawKind();
    bool beEatenAndDigested(const Target& eater);

    // Row of foodKinds, and the number that is saved.
    int kind = 0;
};
