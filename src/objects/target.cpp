/*
 * Holds the operations of the handle that need the full object or the catalogue. Saving counts a
 * stored reference and loading takes it off again, so each saved reference should be read back
 * once for numReferences to stay right.
 */
#include "objects/target.h"

#include "objects/catalogue.h"
#include "objects/raw_target.h"

// The left object's own compare decides. For Order::equal both this and operator< are false.
bool Target::operator>(const Target& other) const {
    return (*this)->compare(other) == Order::after;
}

bool Target::operator<(const Target& other) const {
    return (*this)->compare(other) == Order::before;
}

int Target::numReferences() const {
    ASSERT(value);
    return value->references() + value->storedReferences();
}

void Target::swapOut() const {
    if (TargetValue* found = home()) found->swapOut();
}

void Target::replace(const Target& other) const {
    ASSERT(home() && other.home());
    // Without this test an object could be forwarded to itself.
    if (*this != other) home()->forward(*other.home());
}

String Target::menuText(int width) const {
    return (*this)->getLabel(width);
}

Image Target::menuKey() const {
    return (*this)->getMenuKey();
}

void Target::save(Writer& out) const {
    out.int32(isNull() ? 0 : value->countStoredReference().toLong());
}

Target Target::load(Reader& in) {
    Target target = Catalogue::find(Serial::load(in));
    if (target.value) target.value->forgetStoredReference(in);
    return target;
}

Target Target::loadNonNull(Reader& in) {
    Target target = load(in);
    in.require(!target.isNull(), "reference to nothing");
    return target;
}
