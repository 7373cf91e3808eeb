// Books, which raise one of the player's skills for a while.
#pragma once

#include "objects/item.h"

class Book final : public Item {
public:
    // With Skill::none it is a book on anything.
    Book(const ItemRequest& request, Skill skill);
    explicit Book(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_book; }
    bool istype(TypeTag tag) const override { return tag == tg_book || Item::istype(tag); }
    Target clone() override { return make<Book>(*this); }
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;

private:
    void drawKind();
    bool beReadBy(const Target& reader) const;

    int kind = 0;
};
