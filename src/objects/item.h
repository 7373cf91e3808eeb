// Item, the base of every thing and creature: its menu letter, who holds and who owns it, and what things have in
// common: stacking, being eaten, being knocked away.
#pragma once

#include "objects/raw_target.h"

// What every kind of thing is made from. A kind takes its own particulars, typed, beside it or in a request of its own.
struct ItemRequest {
    Image image;
    char menuKey = 0;
};

// Inventories are ordered by class: a val_sortKey is a type tag times this, plus a rank within the class.
inline constexpr int sortKeysPerClass = 256;

class Item : public RawTarget {
public:
    TypeTag gettype() const override { return tg_item; }
    bool istype(TypeTag tag) const override { return tag == tg_item || RawTarget::istype(tag); }

    // The unpaid note, or nothing. The kinds put their noun in front of it.
    String getName(NameForm form) const override;
    Image getMenuKey() const override;
    void setMenuKey(char key) override { menuKey = key; }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;

    void setParent(Target newParent) override;
    Target detach(int count = wholeStack) override;

    // When this answers true the other is of the same class, so an override may go on with other.as<Kind>().
    bool stacksWith(const Target& other) const override;

    int getSkill(Skill /*skill*/, SkillSum /*sum*/) const override { return 0; }
    AttackRecord getAttack() const override;
    void takeDamage(const AttackRecord& attack) override;

    void save(Writer& out) const override;

protected:
    explicit Item(const ItemRequest& request);
    Item(const Item& other);
    explicit Item(ObjectReader& in);

    Target holder; // the creature that handled it last
    Target owner;
    char menuKey = 0;
    bool stackFlag = true;

private:
    bool hit(const Target& victim);
    bool beEatenBy(const Target& eater);
    bool mergeWith(const Target& arrival);
    bool beHandledBy(const Target& handler);
    bool changeHands(Message message, const Target& creature, bool takesOwnership);
    Target lastHolder() const;
    int sumOfContents(Query query) const;
    int priceOfContents() const;
};
