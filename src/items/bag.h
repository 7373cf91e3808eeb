// A bag holds anything but fluids.
#pragma once

#include "items/container.h"

// Leaves the keeping of things to Container and adds only the bag's own type, name, weight and
// price.
class Bag final : public Container {
public:
    explicit Bag(const ItemRequest& request) : Container(request) {}
    explicit Bag(ObjectReader& in) : Container(in) {}

    TypeTag gettype() const override { return tg_bag; }
    // Answers to the tags of Container as well.
    bool istype(TypeTag tag) const override { return tag == tg_bag || Container::istype(tag); }
    Target clone() override { return make<Bag>(*this); }
    String getName(NameForm form) const override;

    int getVal(Query query) const override;
};
