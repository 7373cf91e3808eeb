// Optical devices. Until its kind is known, each passes for a spyglass.
#pragma once

#include "items/identifiable.h"
#include "objects/item.h"

// An item that goes by its look until it is identified, and whose effect on a target depends on
// its kind. The target arrives with msg_lookThrough, which perform() passes to lookAt().
class Scope final : public Identifiable<Item> {
public:
    explicit Scope(const ItemRequest& request);
    explicit Scope(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_scope; }
    bool istype(TypeTag tag) const override { return tag == tg_scope || Item::istype(tag); }
    Target clone() override { return make<Scope>(*this); }
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;

private:
    void drawKind();
    bool lookAt(const Target& thing);

    // Index into the scope table; the declared constructors replace the 0 by a drawn or a loaded
    // row.
    int kind = 0;
};
