// Container, the base of the things that are there to hold others.
#pragma once

#include "objects/item.h"

class Container : public Item {
public:
    bool istype(TypeTag tag) const override { return tag == tg_container || Item::istype(tag); }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;

protected:
    using Item::Item;

    // Its own weight and that of its contents.
    int weightIfMadeOf(Material material) const;

private:
    bool load(const Target& thing);
};

// msg_unload, of containers and guns: the thing goes to whatever the holder lies in. False when the holder is empty.
bool unloadToParent(const RawTarget& holder, const Target& thing);
