// Monster, every animal and horror of the species table that roams by itself.
#pragma once

#include "creatures/beast.h"

class Monster final : public Beast {
public:
    explicit Monster(Species kind, Sex wantedSex = Sex::unspecified) : Beast(kind, wantedSex) {}
    Monster(const Monster&) = default;
    explicit Monster(ObjectReader& in) : Beast(in) {}

    TypeTag gettype() const override { return tg_monster; }
    bool istype(TypeTag tag) const override { return tag == tg_monster || Creature::istype(tag); }
    Target clone() override { return make<Monster>(*this); }

private:
    String listName() const override;
};

// A monster for a place, with its brain, whose first turn is due now; null when no species qualifies.
Target spawnMonster(const BeastRequest& request);
