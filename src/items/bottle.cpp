/*
 * Drinking vessels that hold fluid and take their noun, colour and weight from one material.
 * become() sets the material and the image together, and both a fresh bottle and a mutated one go
 * through it. While there is fluid inside, the bottle borrows from it: the name describes the
 * contents, the image takes the fluid's colour, and drinking is passed on to the first thing in
 * contents().
 */
#include "items/bottle.h"

#include "core/random.h"
#include "items/categories.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/money.h"

namespace {

// The pool for a bottle made without a wanted material and for mutation. Clay never comes from
// here, so a gourd has to be asked for.
constexpr Material usualMaterials[] = {Material::leather, Material::glass};

const char* nounFor(Material material) {
    switch (material) {
    case Material::leather: return "waterskin~";
    case Material::clay: return "gourd~";
    case Material::glass: return "vial~";
    default: return "bottle~";
    }
}

// Needs a list that is not empty, because front() is read for a single fluid; getName() checks for
// that first. Two things that both count as fluids come out as "fluids".
String describe(const List<Target>& fluids) {
    if (fluids.numData() > 1) return describeItemCategories(fluids);
    return nameWithArticle(fluids.front(), Article::indefinite);
}

} // namespace

Bottle::Bottle(const ItemRequest& request, Material wanted) : Container(request) {
    become(wanted == Material::none ? randomElement(usualMaterials) : wanted);
}

Bottle::Bottle(ObjectReader& in) : Container(in), material(loadMaterial(in)) {}

void Bottle::save(Writer& out) const {
    Container::save(out);
    out.enumerator(material);
}

String Bottle::getName(NameForm form) const {
    const String noun = nounFor(material);
    const String name = contents().isEmpty() ? "empty " + noun : noun + " of " + describe(contents());
    return "#" + name + Container::getName(form);
}

Image Bottle::getImage() const {
    return contents().isEmpty() ? image : image.withColour(contents().front()->getImage().colour);
}

bool Bottle::canPerform(Message message, const Target& other) const {
    switch (message) {
    // Loading needs an empty bottle, so two fluids are not mixed this way. A null other asks
    // whether the bottle could be loaded at all.
    case msg_load: return contents().isEmpty() && (!other || other->istype(tg_fluid));
    case msg_quaffed: return !contents().isEmpty() && contents().front()->canAct(msg_quaffed);
    default: return Container::canPerform(message, other);
    }
}

bool Bottle::perform(Message message, Target other) {
    switch (message) {
    case msg_quaffed: return beDrunkFrom(other);
    case msg_mutate:
        become(randomElement(usualMaterials));
        // The contents change along with the vessel, and Container still gets the message
        // afterwards.
        if (!contents().isEmpty()) contents().front()->act(msg_mutate);
        break;
    default: break;
    }
    return Container::perform(message, other);
}

int Bottle::getVal(Query query) const {
    switch (query) {
    case val_keptWhenEmpty: return 1;
    case val_carriedWeight: return weightIfMadeOf(material);
    case val_price: return fromCents(50) + Container::getVal(query);
    case val_material: return static_cast<int>(material);
    default: return Container::getVal(query);
    }
}

bool Bottle::stacksWith(const Target& other) const {
    // The base test comes first, so the cast to Bottle is reached only for things it has accepted.
    return Container::stacksWith(other) && other.as<Bottle>()->material == material;
}

void Bottle::become(Material other) {
    material = other;
    image = {'!', materialTable[material].colour};
}

bool Bottle::beDrunkFrom(const Target& drinker) {
    if (!drinker || contents().isEmpty()) return false;
    if (drinker->getVal(val_visible)) {
        const String drinks = clause(drinker, "drink");
        // The message is put together before the fluid is drunk, since a bottle that had been
        // emptied by then would be named as "empty waterskin".
        addMessage(drinks + " from " + objectName(handle()) + ".");
    }
    // A handle of its own keeps hold of the fluid even if drinking takes it out of contents().
    const Target drink = contents().front();
    return drink->perform(msg_quaffed, drinker);
}
