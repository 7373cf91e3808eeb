/*
 * Runs optical devices whose kind picks a row with an outward look, a true name and an effect.
 * Looking through one leads from perform() to lookAt(), which changes the thing seen by a flag or
 * a mutate message. Scopes that identify or mutate give themselves away in doing so, while the
 * others leave their own flag_identified alone.
 */
#include "items/scope.h"

#include <cstdlib>

#include "items/kinds.h"

namespace {

// What it does to the thing that is looked at.
enum class Effect { none, examines, identifies, mutates };

struct ScopeKind {
    const char* look;
    const char* name;
    Effect effect;
};

// clang-format off
constexpr ScopeKind scopeKinds[] = {
    // look    name              effect
    {"thin",   "#necroscope~",   Effect::none},
    {"bulky",  "#microscope~",   Effect::examines},
    {"gilded", "#telescope~",    Effect::identifies},
    {"black",  "#periscope~",    Effect::none},
    {"cloudy", "#kaleidoscope~", Effect::mutates},
};
// clang-format on

constexpr int scopeWeight = 25;

// Covers the square itself and its eight neighbours on the same level: from (4,4), (5,3) is within
// reach and (6,4) is not.
bool withinReach(Point3d here, Point3d there) {
    return std::abs(here.x - there.x) <= 1 && std::abs(here.y - there.y) <= 1 && here.z == there.z;
}

} // namespace

Scope::Scope(const ItemRequest& request) : Identifiable(request) {
    drawKind();
}

Scope::Scope(ObjectReader& in) : Identifiable(in), kind(loadKind(in, scopeKinds)) {}

void Scope::save(Writer& out) const {
    Item::save(out);
    out.int8(static_cast<std::int8_t>(kind));
}

String Scope::getName(NameForm form) const {
    const ScopeKind& row = scopeKinds[kind];
    // The true name shows only once flag_identified is set; until then a necroscope reads as a
    // thin spyglass.
    return (testFlag(flag_identified) ? row.name : String("#") + row.look + " spyglass~") + Item::getName(form);
}

bool Scope::canPerform(Message message, const Target& other) const {
    // Looking is allowed even without a target; lookAt() then answers false.
    return message == msg_lookThrough || Item::canPerform(message, other);
}

bool Scope::perform(Message message, Target other) {
    switch (message) {
    // Returns at once, so Item does not see this message, whereas a mutation is passed on to it.
    case msg_lookThrough: return lookAt(other);
    case msg_mutate: drawKind(); break;
    default: break;
    }
    return Item::perform(message, other);
}

int Scope::getVal(Query query) const {
    switch (query) {
    case val_carriedWeight:
    case val_weightInWater: return scopeWeight;
    case val_kind: return kind;
    case val_sortKey: return Item::getVal(query) + kind;
    default: return Item::getVal(query);
    }
}

bool Scope::stacksWith(const Target& other) const {
    return Item::stacksWith(other) && other.as<Scope>()->kind == kind;
}

void Scope::drawKind() {
    kind = randomKind(scopeKinds);
}

bool Scope::lookAt(const Target& thing) {
    if (!thing) return false;
    switch (scopeKinds[kind].effect) {
    case Effect::mutates:
        thing->act(msg_mutate);
        setFlag(flag_identified);
        break;
    case Effect::identifies:
        thing->setFlag(flag_identified);
        setFlag(flag_identified);
        break;
    case Effect::examines:
        // Out of reach the thing is left unflagged, yet the look still counts as done.
        if (withinReach(getLocation(), thing->getLocation())) thing->setFlag(flag_examined);
        break;
    case Effect::none: break;
    }
    // True says that there was something to look at, not that the scope had an effect.
    return true;
}
