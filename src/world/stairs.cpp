/*
 * A staircase stores the depth it leads to, and compares it with the depth where it lies to find
 * its direction. setParent sets the glyph from that, canPerform goes by the glyph, and
 * describeHere works out the direction afresh.
 */
#include "world/stairs.h"

#include "objects/messages.h"
#include "rules/world_size.h"

namespace {

constexpr char upGlyph = '<';
constexpr char downGlyph = '>';

} // namespace

Stairs::Stairs(const ItemRequest& request, int targetDepth)
    : Item(request), targetDepth(static_cast<std::int8_t>(targetDepth)) {}

Stairs::Stairs(ObjectReader& in) : Item(in), targetDepth(in.int8In(lowest_depth, 0)) {}

void Stairs::save(Writer& out) const {
    Item::save(out);
    out.int8(targetDepth);
}

void Stairs::setParent(Target newParent) {
    Item::setParent(newParent);
    // Without a parent there is no depth to compare with, so the stairs keep the glyph they had.
    if (!newParent) return;
    ASSERT(targetDepth != getLocation().z);
    // Depths count down from 0: stairs to -2 that lie at -3 lead up and show '<'.
    menuKey = leadUp() ? upGlyph : downGlyph;
    image = {menuKey, Colour::grey};
}

bool Stairs::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_portable:
    case msg_bump:
    case msg_fightable:
    case msg_kickable: return false;
    // New stairs from makeStairs show '?' until they are placed, and so answer no both here and to
    // msg_dismountable.
    case msg_mountable: return image.glyph == upGlyph;
    case msg_dismountable: return image.glyph == downGlyph;
    case msg_describeHere: return true;
    default: return Item::canPerform(message, other);
    }
}

bool Stairs::perform(Message message, Target other) {
    return message == msg_describeHere ? describeHere() : Item::perform(message, other);
}

int Stairs::getVal(Query query) const {
    switch (query) {
    case val_stairs: return true;
    case val_stairsDepth: return targetDepth;
    default: return Item::getVal(query);
    }
}

bool Stairs::describeHere() const {
    String text = "Stairs here lead ";
    if (leadUp()) {
        text += "upwards.";
        if (takeHint(Hint::ascend)) text += "  " + keyHint(Command::ascend, "to ascend them.");
    } else {
        text += "downwards.";
        if (takeHint(Hint::descend)) text += "  " + keyHint(Command::descend, "to descend them.");
    }
    addMessage(text);
    return true;
}

Target makeStairs(int targetDepth) {
    return make<Stairs>(ItemRequest{{'?', Colour::red}}, targetDepth);
}
