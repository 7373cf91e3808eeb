/*
 * Runs doors and gates through the messages they receive. A bump on a shut one becomes msg_open,
 * performed by whoever bumped into it. The answers msg_opened and msg_closed lead to swing, which
 * sets the state, brings the glyph into line through reveal and, on a level, updates the sight
 * cache before the player looks again. Damage can send the same two messages, so a blow moves a
 * door by the same path as a hand.
 */
#include "world/door.h"

#include "core/random.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/player_handle.h"
#include "screen/screen.h"
#include "world/field_of_view.h"

namespace {

constexpr char closedGlyph = '+';
constexpr char openGlyph = '/';
constexpr char hiddenGlyph = '#';

constexpr int findDifficulty = 10;

constexpr int openObstruction = 1;
// A ray of sight ends when the obstruction it has summed passes 24. Counting gates alone, four in
// a row make 20 and let it through, and a fifth makes 25 and ends it. One closed door, at 100,
// ends it at once.
constexpr int gateObstruction = 5;
constexpr int doorObstruction = 100;

// The most damage that leaves it as it is.
constexpr int closedSturdiness = 8;
constexpr int openSturdiness = 10;

constexpr Material doorMaterials[] = {
    Material::ice,   Material::brick,  Material::stone,   Material::bluestone, Material::wood, Material::straw,
    Material::paper, Material::rubber, Material::bronze,  Material::tin,       Material::iron, Material::steel,
    Material::gold,  Material::ruby,   Material::emerald, Material::glass,
};

} // namespace

// A request for a door both open and hidden gives a closed hidden one, which keeps the rule that a
// hidden door is not open.
Door::Door(const DoorRequest& request)
    : Item(request.item), material(request.material), open(request.open && !request.hidden), hidden(request.hidden),
      gate(request.gate) {
    // A closed door in plain view keeps the glyph of the request. The colour of the request is
    // replaced by that of the material.
    image = {hidden ? hiddenGlyph : open ? openGlyph : image.glyph, materialTable[material].colour};
}

// Members are initialised in the order the class declares them, so that order has to match the
// order of writing in save.
Door::Door(ObjectReader& in)
    : Item(in), material(loadMaterial(in)), open(in.flag()), hidden(in.flag()), gate(in.flag()) {}

void Door::save(Writer& out) const {
    Item::save(out);
    out.enumerator(material);
    out.flag(open);
    out.flag(hidden);
    out.flag(gate);
}

String Door::getName(NameForm form) const {
    const char* noun = hidden ? "wall~" : gate ? "gate~" : "door~";
    // The brief form drops the material, except for a hidden door, which goes on posing as a wall
    // of that material.
    const String adjective = form == NameForm::brief && !hidden ? String{} : String(materialAdjective(material)) + " ";
    return "#" + adjective + noun + Item::getName(form);
}

bool Door::stacksWith(const Target& other) const {
    if (!Item::stacksWith(other)) return false;
    const auto that = other.as<Door>();
    return material == that->material && open == that->open && hidden == that->hidden && gate == that->gate;
}

bool Door::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_opened: return !open && !hidden;
    case msg_closed: return open && !hidden;
    case msg_portable: return false;
    // True of a hidden one too, so Level::stopsMoverAt halts a mover there as at a wall, while
    // getBumpMessage offers no message for it.
    case msg_bump: return !open;
    case msg_reveal: return hidden;
    case msg_describeHere: return true;
    default: return Item::canPerform(message, other);
    }
}

bool Door::perform(Message message, Target other) {
    switch (message) {
    // An open door answers false, and Level::performAt then offers the bump to the next thing on
    // the square.
    case msg_bump: return !open && other->perform(msg_open, handle());
    case msg_opened: return swing(Position::open);
    case msg_closed: return swing(Position::closed);
    case msg_reveal: return reveal();
    case msg_mutate: return mutate();
    case msg_describeHere: return describeHere();
    default: return Item::perform(message, other);
    }
}

int Door::getVal(Query query) const {
    switch (query) {
    case val_findDifficulty: return findDifficulty;
    case val_walkThrough:
    case val_passable: return !hidden; // walking into a closed one opens it
    case val_anyChild: return true;
    case val_obstruction: return obstruction();
    default: return Item::getVal(query);
    }
}

int Door::obstruction() const {
    if (open) return openObstruction;
    return gate ? gateObstruction : doorObstruction;
}

// One in sight is looked at again even when it obstructs as much as before, as after a mutation.
bool Door::swing(Position position) {
    open = position == Position::open;
    // Comes after the change of state, since reveal picks the glyph from it. A hidden door that
    // swings is thereby found.
    reveal();
    if (!getVal(attrib_on_level)) return true;
    // The cache has to hold the new obstruction before the view is computed from it.
    Map::updateCell(getLocation());
    if (thePlayer && getVal(val_visible)) {
        const RefreshPause pause;
        thePlayer->act(msg_updateView);
    }
    return true;
}

bool Door::reveal() {
    hidden = false;
    image.glyph = open ? openGlyph : closedGlyph;
    redraw();
    return true;
}

bool Door::mutate() {
    gate = coinFlip();
    material = randomElement(doorMaterials);
    image.colour = materialTable[material].colour;
    // The message names the state the door already has, so the door does not move. It is sent
    // last, when gate and material are already new.
    if (getVal(attrib_on_level)) act(open ? msg_opened : msg_closed);
    return true;
}

bool Door::describeHere() const {
    if (!open) addMessage("You feel claustrophobic!");
    return true;
}

void Door::takeDamage(const AttackRecord& attack) {
    // A roll of 9 moves or breaks a closed door, but leaves an open one as it is.
    if (attack.values.rollDamage() <= (open ? openSturdiness : closedSturdiness)) {
        addMessage("WHAM!");
    } else if (randInt(2) == 0) {
        // Calls perform without asking canPerform, which would refuse a hidden door. The next line
        // reads the state after the swing, so a door that was shut is said to break open.
        perform(open ? msg_closed : msg_opened, attack.attacker);
        addMessage(subjectName(handle()) + (open ? " breaks open!" : " slams shut!"));
    } else {
        addMessage(subjectName(handle()) + (material == Material::wood ? " shatters!" : " breaks off its hinges!"));
        detach();
    }
}

Target makeDoor() {
    return make<Door>(DoorRequest{});
}

Target makeGate() {
    // The default item request has the colour of wood, which the constructor replaces with that of
    // iron.
    return make<Door>(DoorRequest{.material = Material::iron, .gate = true});
}
