// Weapon, the base of melee and ranged weapons: each is one row of its class's table, and both are named alike.
#pragma once

#include "items/buildable.h"
#include "items/identifiable.h"
#include "rules/money.h"

class Weapon : public Identifiable<Buildable> {
public:
    TypeTag gettype() const override { return tg_weapon; }
    bool istype(TypeTag tag) const override { return tag == tg_weapon || Buildable::istype(tag); }
    String getName(NameForm form) const override;

    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;

    void save(Writer& out) const override;

protected:
    using Identifiable::Identifiable;

    // With its trailing blank, if it has one; may be empty.
    virtual const char* adjective() const = 0;
    virtual String loadState() const { return {}; }

    // What it sells for, at its level and with its contents.
    MoneyUnits priceFromBase(int cents) const;

    int kind = 0;

private:
    String nounIn(NameForm form) const;
};
