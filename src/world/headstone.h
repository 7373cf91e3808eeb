// A headstone. Walking into it reads it, and the first reading carves the epitaph that it keeps.
#pragma once

#include "core/name.h"
#include "objects/item.h"

class Headstone : public Item {
public:
    explicit Headstone(const ItemRequest& request) : Item(request) {}
    Headstone(const Headstone& other) : Item(other) {} // a copy is carved anew
    explicit Headstone(ObjectReader& in);
    void save(Writer& out) const override;
    ~Headstone() override { epitaph.release(); }

    TypeTag gettype() const override { return tg_headstone; }
    bool istype(TypeTag tag) const override { return tag == tg_headstone || Item::istype(tag); }
    Target clone() override { return make<Headstone>(*this); }
    String getName(NameForm form) const override { return "#headstone~" + Item::getName(form); }
    bool stacksWith(const Target& /*other*/) const override { return false; }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Message getBumpMessage() const override { return msg_bump; }
    void takeDamage(const AttackRecord& /*attack*/) override {}

private:
    bool beReadBy(const Target& reader);

    Name epitaph;
};

Target makeHeadstone();
