// Mount, a creature that another can ride. It stands in nobody's way.
#pragma once

#include "creatures/beast.h"

class Mount final : public Beast {
public:
    explicit Mount(Species kind, Sex wantedSex = Sex::unspecified) : Beast(kind, wantedSex) {}
    Mount(const Mount&) = default;
    explicit Mount(ObjectReader& in) : Beast(in) {}

    TypeTag gettype() const override { return tg_mount; }
    bool istype(TypeTag tag) const override { return tag == tg_mount || Creature::istype(tag); }
    Target clone() override { return make<Mount>(*this); }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;
    int getSkill(Skill skill, SkillSum sum) const override;

private:
    String listName() const override;
    void onDeath() override;
};

// A riding machine, unless the request names a species; null when neither machine qualifies.
Target makeMount(const BeastRequest& request);
