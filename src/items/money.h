// One coin or note. Its material alone says which: paper is a dollar, silver a cent.
#pragma once

#include "objects/item.h"

class Money final : public Item {
public:
    // With Material::none it is of any of the five usual kinds.
    Money(const ItemRequest& request, Material wanted);
    explicit Money(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_money; }
    bool istype(TypeTag tag) const override { return tag == tg_money || Item::istype(tag); }
    Target clone() override { return make<Money>(*this); }
    String getName(NameForm form) const override;

    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;

private:
    void drawKind();
    String noun() const;

    Material material;
};
