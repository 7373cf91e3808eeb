/*
 * Does the saving, naming, sorting, stacking and pricing that weapons share, from the kind, the
 * item level and the words of the derived class.
 */
#include "items/weapon.h"

#include "items/kinds.h"

void Weapon::save(Writer& out) const {
    Buildable::save(out);
    // One signed byte, so a table of kinds can have at most 128 rows.
    out.int8(static_cast<std::int8_t>(kind));
}

String Weapon::getName(NameForm form) const {
    return nounIn(form) + Buildable::getName(form);
}

String Weapon::nounIn(NameForm form) const {
    switch (form) {
    case NameForm::brief: return String("#") + noun() + "~";
    case NameForm::adjective: return adjective();
    case NameForm::proper: return noun();
    default: break;
    }
    const String bonus = getItemLevel() > 0 ? String("+") + getItemLevel() + " " : String();
    // A long pistol of level 2 with 3 rounds is labelled "#+2 long pistol~ [3/6]".
    return "#" + bonus + adjective() + noun() + "~" + (isLabel(form) ? loadState() : String());
}

int Weapon::getVal(Query query) const {
    switch (query) {
    case val_kind: return kind;
    case val_sortKey: return Buildable::getVal(query) + kind;
    default: return Buildable::getVal(query);
    }
}

bool Weapon::stacksWith(const Target& other) const {
    return Buildable::stacksWith(other) && other.as<Weapon>()->kind == kind;
}

MoneyUnits Weapon::priceFromBase(int cents) const {
    // At level 2 a base of 400 cents adds 1200 to the base class's price.
    return Buildable::getVal(val_price) + fromCents(cents) * (getItemLevel() + 1);
}
