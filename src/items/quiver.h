// A quiver for arrows or a bandolier for other rounds: worn, it keeps one stack of ammunition ready.
#pragma once

#include "items/container.h"

class Quiver final : public Container {
public:
    // It takes the form that suits the ammunition, without taking that in; with none, either form.
    explicit Quiver(const ItemRequest& request, const Target& ammunition = {});
    explicit Quiver(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_quiver; }
    bool istype(TypeTag tag) const override { return tag == tg_quiver || Container::istype(tag); }
    Target clone() override { return make<Quiver>(*this); }
    String getName(NameForm nameForm) const override;

    Image getImage() const override;
    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;

private:
    void chooseForm(const Target& ammunition);
    bool accepts(const Target& thing) const;
    int sizeOfContents() const;

    int form = 0;
};
