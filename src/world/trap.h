// The bear trap. While it is armed it catches what arrives on its square, and its catch is then its one content.
#pragma once

#include "objects/item.h"

class Trap : public Item {
public:
    explicit Trap(const ItemRequest& request); // hidden and armed
    explicit Trap(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_trap; }
    bool istype(TypeTag tag) const override { return tag == tg_trap || Item::istype(tag); }
    Target clone() override { return make<Trap>(*this); }
    String getName(NameForm form) const override;
    Image getImage() const override;
    Image getMenuKey() const override;
    bool stacksWith(const Target& /*other*/) const override { return false; }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Message getBumpMessage() const override;
    Message isTrap() const override { return msg_open; }
    bool remove(Target thing) override;

private:
    // The stored image is never drawn: it only says whether anybody has found the trap.
    bool isHidden() const { return !image.isSet(); }
    bool discover();
    Target caught() const;

    bool lieInWaitFor(const Target& arrival);
    void beAvoidedBy(const Target& arrival);
    void springOn(const Target& victim);
    bool take(const Target& thing);
    bool beOpened();
    bool beDisarmed();
    void releaseCatch();
    bool describeHere() const;

    bool sprung = false;
};

Target makeTrap();
