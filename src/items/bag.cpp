/*
 * Describes a bag, adding in labels the categories of its contents or that it is empty. Its own
 * weight is reckoned as leather, and is the same in water.
 */
#include "items/bag.h"

#include "items/categories.h"
#include "items/kinds.h"
#include "rules/money.h"

String Bag::getName(NameForm form) const {
    if (!isLabel(form)) return "#bag~" + Container::getName(form);
    if (contents().isEmpty()) return "#bag~ [empty]";
    return "#bag~ [contains " + describeItemCategories(contents()) + "]";
}

int Bag::getVal(Query query) const {
    switch (query) {
    case val_carriedWeight:
    case val_weightInWater: return weightIfMadeOf(Material::leather);
    case val_price: return fromCents(20);
    default: return Container::getVal(query);
    }
}
