/*
 * Keeps ammunition in a container of one of two forms, one for arrows and one for all other
 * rounds. The form is chosen to suit a given round, or at random, and is saved as an index into
 * quiverForms, so reordering that table changes what saved quivers become. Whether something may
 * be loaded is settled in canPerform(); the messages themselves are carried out by Container.
 */
#include "items/quiver.h"

#include <algorithm>

#include "items/kinds.h"
#include "items/wear_place.h"
#include "rules/item_classes.h"
#include "rules/money.h"

namespace {

struct QuiverForm {
    const char* name;
    bool forArrows; // otherwise for every other kind of ammunition

    // Compares two truth values, so arrows fit the row marked true and other rounds the row marked
    // false. Any ammunition therefore fits exactly one row.
    bool fits(const Target& thing) const {
        return thing->istype(tg_ammo) &&
               (thing->getVal(val_ammoClass) == static_cast<int>(AmmoClass::arrow)) == forArrows;
    }
};

constexpr QuiverForm quiverForms[] = {{"#quiver~", true}, {"#bandolier~", false}};
constexpr int NUM_QUIVER = std::size(quiverForms);

// The val_size of the contents stays below this.
constexpr int contentLimit = 2;

} // namespace

Quiver::Quiver(const ItemRequest& request, const Target& ammunition) : Container(request) {
    image = {'[', Colour::brown};
    chooseForm(ammunition);
}

Quiver::Quiver(ObjectReader& in) : Container(in), form(in.int32In(0, NUM_QUIVER - 1)) {}

void Quiver::save(Writer& out) const {
    Container::save(out);
    out.int32(form);
}

String Quiver::getName(NameForm nameForm) const {
    String name = quiverForms[form].name;
    if (isLabel(nameForm)) {
        for (const Target& rounds : contents()) name += " [" + rounds->getLabel() + "]";
    }
    return name + Container::getName(nameForm);
}

Image Quiver::getImage() const {
    // The last stack lends its colour, so a filled quiver shows what is in it.
    return contents().isEmpty() ? image : image.withColour(contents().back()->getImage().colour);
}

bool Quiver::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_wearable: return true;
    // Without a thing to load, the question is whether there is room at all: a content size of 1
    // passes, 2 does not.
    case msg_load: return other ? accepts(other) : sizeOfContents() < contentLimit;
    default: return Container::canPerform(message, other);
    }
}

bool Quiver::perform(Message message, Target other) {
    // A filled one keeps its form, since its rounds might not fit the other. If other is given, it
    // has to be ammunition, as the form is chosen to suit it.
    if (message == msg_mutate && contents().isEmpty()) chooseForm(other);
    return Container::perform(message, other);
}

int Quiver::getVal(Query query) const {
    switch (query) {
    case val_holdsAmmo: return !contents().isEmpty();
    case val_carriedWeight: return weightIfMadeOf(Material::leather);
    case val_price: return fromCents(150);
    case val_wearPlaces: return WearPlace::shoulder;
    default: return Container::getVal(query);
    }
}

bool Quiver::stacksWith(const Target& other) const {
    return Container::stacksWith(other) && other.as<Quiver>()->form == form;
}

void Quiver::chooseForm(const Target& ammunition) {
    if (!ammunition) {
        form = randomKind(quiverForms);
        return;
    }
    const auto fits = [&](const QuiverForm& candidate) { return candidate.fits(ammunition); };
    form = static_cast<int>(std::ranges::find_if(quiverForms, fits) - quiverForms);
    // A failed search gives the end of the table, index 2, which is not a form.
    ASSERT(form != NUM_QUIVER);
}

// It holds one stack, so whatever comes later has to merge with what is there.
bool Quiver::accepts(const Target& thing) const {
    if (!quiverForms[form].fits(thing)) return false;
    if (contents().isEmpty()) return true;
    const auto absorbs = [&](const Target& rounds) { return rounds->canPerform(msg_merge, thing); };
    // The sum has to stay under the limit: with contents of size 1, a stack of size 0 still goes
    // in, but one of size 1 would make 2 and is refused.
    return std::ranges::any_of(contents(), absorbs) && sizeOfContents() + thing->getVal(val_size) < contentLimit;
}

int Quiver::sizeOfContents() const {
    int size = 0;
    for (const Target& rounds : contents()) size += rounds->getVal(val_size);
    return size;
}
