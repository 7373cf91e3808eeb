// The menu in which a machine part is built into a thing, or taken out again.
#include "items/buildable.h"

#include <iterator>

#include "core/noun_phrase.h"
#include "objects/messages.h"
#include "screen/menu.h"
#include "screen/options.h"

// One line of the menu, which gets its text and key through menuText() and menuKey(). In the
// dismantle entry part stays null, so tryChoice() must test the id before it touches part.
struct Buildable::ComboListItem {
    // Lies apart from the table rows, which start at 0, and from noDesign, which is -1.
    static constexpr int dismantle = -2;

    int id; // a row of advancedWeapons, or dismantle
    String text;
    Target part;
    char key;

    String menuText(int width) const { return fitToWidth(text, width); }
    Image menuKey() const { return {key, Colour::grey}; }
};

namespace {

constexpr char firstKey = 'a';

bool suits(const Design& plan, const RawTarget& thing) {
    // A plan for WeaponClass::any fits whatever is being built on; otherwise the thing's own
    // val_weaponClass has to agree.
    return plan.weaponClass == WeaponClass::any || static_cast<int>(plan.weaponClass) == thing.getVal(val_weaponClass);
}

Target carriedPart(const Target& builder, PartKind kind) {
    for (const Target& thing : builder->contents()) {
        // The type is tested first because val_kind is a row number that other classes use too: a
        // garment answers it with its row of clothingKinds.
        if (thing->istype(tg_machinepart) && thing->getVal(val_kind) == static_cast<int>(kind)) return thing;
    }
    return {};
}

} // namespace

// Returns true once something has been built or dismantled. A refused choice changes nothing, so
// the same list serves when the menu comes round again; leaving the menu gives false.
bool Buildable::runBuildDialogue(const Target& builder) {
    if (!builder) return false;
    List<ComboListItem> choices = buildChoices(builder);
    if (choices.isEmpty()) return false;

    Menu<ComboListItem> menu(choices, boxStyles[WindowKind::command], "Build: " + getLabel());
    while (menu.choose()) {
        if (tryChoice(menu.selected(), builder)) {
            builder->act(msg_drawStatus);
            return true;
        }
    }
    return false;
}

List<Buildable::ComboListItem> Buildable::buildChoices(const Target& builder) const {
    // A fitted part has to come out before another can go in, so dismantling is then the sole
    // choice.
    if (parts) return {ComboListItem{ComboListItem::dismantle, "Dismantle", {}, firstKey}};

    List<ComboListItem> choices;
    for (int row = 0; row < std::ssize(advancedWeapons); ++row) {
        const Design& plan = advancedWeapons[row];
        const Target part = suits(plan, *this) ? carriedPart(builder, plan.part) : Target();
        // Rows that do not suit, or whose part is not carried, are left out. Keys count the
        // entries listed so far, not the rows: with two already in the list the next gets 'c'.
        if (part) choices.add({row, nameAs(plan), part, static_cast<char>(firstKey + choices.numData())});
    }
    return choices;
}

String Buildable::nameAs(const Design& plan) const {
    const String name = String("#+") + level + " " + plan.name + (plan.keepsNoun ? String(" ") + noun() : String());
    return nounPhrase(name, 1, false, getVal(val_pair) != 0, Article::indefinite);
}

bool Buildable::tryChoice(const ComboListItem& choice, const Target& builder) {
    const bool dismantling = choice.id == ComboListItem::dismantle;
    // Taking a part out asks for the same skill as building it in. The stored design is a valid
    // row here, as dismantling is offered only while a part is fitted.
    const Design& plan = advancedWeapons[dismantling ? design : choice.id];
    if (builder->getSkill(plan.skill, withAttribute) < plan.skillLevel) {
        addMessage("This design is currently too complex for you.");
        flushMessagesKeepingCursor();
        return false;
    }

    if (dismantling) {
        // Buildable::remove() is what clears parts and design when the part leaves. The call goes
        // through a copy of the handle, so it does not depend on the member that is being emptied.
        builder->perform(msg_take, Target(parts)->detach());
    } else {
        const Target part = choice.part->detach(1);
        part->setParent(handle());
        // parts and design are set together, because loading insists that either both are there or
        // neither is.
        parts = part;
        design = choice.id;
    }
    return true;
}
