// A grave: flat, fixed, and never harmed.
#pragma once

#include "objects/item.h"

// The open flag is given at construction or read from the save, and a clone carries it over.
class Grave : public Item {
public:
    Grave(const ItemRequest& request, bool open) : Item(request), open(open) {}
    explicit Grave(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_grave; }
    bool istype(TypeTag tag) const override { return tag == tg_grave || Item::istype(tag); }
    Target clone() override { return make<Grave>(*this); }
    String getName(NameForm form) const override;
    bool stacksWith(const Target& other) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    // The blow is swallowed, not passed on: Level::takeDamageAt strikes just the first thing on a
    // square, so a grave lying first shields whatever lies after it.
    void takeDamage(const AttackRecord& /*attack*/) override {}

private:
    bool describeHere() const;

    bool open;
};

// A closed one.
Target makeGrave();
