// A door or a gate: open, closed, or hidden as a piece of wall until somebody finds it.
#pragma once

#include "objects/item.h"

struct DoorRequest {
    ItemRequest item = {{'+', materialTable[Material::wood].colour}};
    Material material = Material::wood;
    bool open = false;
    bool hidden = false;
    bool gate = false;
};

class Door : public Item {
public:
    explicit Door(const DoorRequest& request);
    explicit Door(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_door; }
    bool istype(TypeTag tag) const override { return tag == tg_door || Item::istype(tag); }
    Target clone() override { return make<Door>(*this); }
    String getName(NameForm form) const override;
    bool stacksWith(const Target& other) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Message getBumpMessage() const override { return open || hidden ? msg_none : msg_bump; }
    void takeDamage(const AttackRecord& attack) override;

private:
    enum class Position { open, closed };

    bool swing(Position position);
    bool reveal();
    bool mutate();
    bool describeHere() const;
    int obstruction() const;

    Material material;
    bool open;
    bool hidden; // and then not open
    bool gate;
};

// Both are closed: the door is wooden, the gate is iron and can be seen through.
Target makeDoor();
Target makeGate();
