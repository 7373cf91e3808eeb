/*
 * Runs a puddle or bottleful of one material, which decides its name, colour, weight and taste and
 * whether it can be drunk. Messages arrive in perform(), which passes drinking to beDrunkBy() and
 * a look at the square to describePuddle(). A hard enough blow arrives in takeDamage() and turns a
 * powder into a cloud. New and mutated fluids get their material from become(), which keeps the
 * image in step with it.
 */
#include "items/fluid.h"

#include "core/random.h"
#include "items/kinds.h"
#include "items/makers.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/money.h"

namespace {

constexpr int drinkNutrition = 1000;
// A bash of 2 does nothing; 3 is the least that splashes a liquid or scatters a powder.
constexpr int hardestHarmlessBash = 2;

bool isDrinkable(Material material) {
    return isLiquid(material) || materialTable[material].phase == Phase::thickLiquid;
}

bool isPowder(Material material) {
    return materialTable[material].phase == Phase::loose;
}

// Draws from the whole material table until a row can be drunk or is a powder. There is no limit
// on the draws, so the table must keep at least one such row.
Material randomFluid() {
    for (;;) {
        const auto material = static_cast<Material>(randInt(NUM_MATERIALS));
        if (isDrinkable(material) || isPowder(material)) return material;
    }
}

const char* tasteOf(Material material) {
    switch (material) {
    case Material::water: return "refreshing";
    case Material::blood: return "metallic";
    default: return "revolting";
    }
}

} // namespace

Fluid::Fluid(const ItemRequest& request, Material wanted) : Item(request) {
    become(wanted == Material::none ? randomFluid() : wanted);
}

// Reads in the order that save() writes: Item's part first, then the material.
Fluid::Fluid(ObjectReader& in) : Item(in), material(loadMaterial(in)) {}

void Fluid::save(Writer& out) const {
    Item::save(out);
    out.enumerator(material);
}

String Fluid::getName(NameForm form) const {
    return String("#") + materialTable[material].name + Item::getName(form);
}

bool Fluid::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_quaffed: return isDrinkable(material);
    case msg_describeHere: return true;
    case msg_scatterable: return false;
    default: return Item::canPerform(message, other);
    }
}

bool Fluid::perform(Message message, Target other) {
    switch (message) {
    case msg_mutate: become(randomFluid()); return Item::perform(message, other);
    case msg_quaffed: return beDrunkBy(other);
    case msg_merge: return canPerform(message, other); // two puddles run together into one
    case msg_describeHere: return describePuddle();
    default: return Item::perform(message, other);
    }
}

int Fluid::getVal(Query query) const {
    switch (query) {
    case val_price: return fromDollars(1);
    case val_massNoun:
    case val_needsContainer: return 1;
    case val_carriedWeight: return weightOfMeasure(material);
    case val_solid:
    case val_weightInWater: return 0;
    case val_material: return static_cast<int>(material);
    case val_drinkNutrition: return drinkNutrition;
    default: return Item::getVal(query);
    }
}

bool Fluid::stacksWith(const Target& other) const {
    // Item's test comes first, so only a thing that it accepts is read as a Fluid.
    return Item::stacksWith(other) && other.as<Fluid>()->material == material;
}

void Fluid::takeDamage(const AttackRecord& attack) {
    if (attack.values.damage[DamageType::bash] <= hardestHarmlessBash) return;
    if (isLiquid(material)) addMessage("Splash!");
    if (isPowder(material)) scatter();
}

void Fluid::become(Material other) {
    material = other;
    image = {',', materialTable[material].colour};
}

bool Fluid::beDrunkBy(const Target& drinker) {
    if (!drinker) return false;
    // An unseen drinker gets no message, but the fluid is used up all the same.
    if (drinker->getVal(val_visible)) {
        addMessage(clause(handle(), drinker->istype(tg_player) ? "taste" : "look") + " " + tasteOf(material) + ".");
    }
    // The holder is looked up and told while the fluid is still in its place; detach() comes last.
    getTarget(rel_holder)->perform(msg_addUnpaid, handle());
    detach();
    return true;
}

bool Fluid::describePuddle() const {
    const Target place = parent();
    const String subject = place ? nameWithArticle(place, Article::definite) + " here" : "This place";
    addMessage(subject + " is covered in " + getLabel() + ".");
    return true;
}

void Fluid::scatter() {
    // The cloud takes the fluid's place, so the parent must be found before detach(). Without a
    // parent the powder goes and leaves no cloud.
    if (const Target place = parent()) place->perform(msg_take, makeCloud(material));
    detach();
}
