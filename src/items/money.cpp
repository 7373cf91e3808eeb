/*
 * Represents a coin, note or shard by its material, from which the name, weight, worth, sort order
 * and stacking are worked out whenever they are asked for. The colour is the one thing kept beside
 * it, in image, so a change of material has to set the colour too.
 */
#include "items/money.h"

#include "core/random.h"
#include "rules/money.h"

namespace {

constexpr Material dollar = Material::paper;
constexpr Material cent = Material::silver;
constexpr Material usualMaterials[] = {Material::emerald, Material::ruby, Material::gold, cent, dollar};

} // namespace

Money::Money(const ItemRequest& request, Material wanted) : Item(request), material(wanted) {
    if (material == Material::none) drawKind();
    image.colour = materialTable[material].colour;
}

Money::Money(ObjectReader& in) : Item(in), material(loadMaterial(in)) {}

void Money::save(Writer& out) const {
    Item::save(out);
    out.enumerator(material);
}

String Money::getName(NameForm form) const {
    return "#" + noun() + "~" + Item::getName(form);
}

String Money::noun() const {
    switch (material) {
    case dollar: return "dollar";
    case cent: return "cent";
    case Material::gold: return "gold sovereign";
    default: return String(materialTable[material].name) + " shard";
    }
}

bool Money::perform(Message message, Target other) {
    // The message still goes on to Item after the draw, and the draw may land on the same material
    // again.
    if (message == msg_mutate) drawKind();
    return Item::perform(message, other);
}

int Money::getVal(Query query) const {
    switch (query) {
    case val_carriedWeight:
    // Dollars and cents weigh nothing, other materials one more than the base. Both queries ask
    // for val_carriedWeight, so water makes no difference.
    case val_weightInWater: return material == dollar || material == cent ? 0 : 1 + Item::getVal(val_carriedWeight);
    case val_price:
    case val_money:
    case val_coinWorth: return material == dollar ? fromDollars(1) : fromCents(1);
    case val_material: return static_cast<int>(material);
    case val_sortKey: return Item::getVal(query) + static_cast<int>(material);
    default: return Item::getVal(query);
    }
}

bool Money::stacksWith(const Target& other) const {
    // The base is asked first, so the cast is not reached for a thing it has already refused.
    return Item::stacksWith(other) && other.as<Money>()->material == material;
}

void Money::drawKind() {
    material = randomElement(usualMaterials);
    image.colour = material == dollar ? Colour::green : materialTable[material].colour;
}
