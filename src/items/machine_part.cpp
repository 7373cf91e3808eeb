/*
 * Keeps the table of machine parts and answers for one part from its row. New and mutated parts
 * get their kind from become(), which sets the image with it. A melee weapon with a part fitted
 * asks it for its skill, attack and combat values and adds them to its own. isKindKnown() decides
 * how much of the name is shown and, through Identifiable, whether the part counts as identified.
 */
#include "items/machine_part.h"

#include "core/random.h"
#include "rules/money.h"

namespace {

enum Familiarity { everyday, obscure }; // an obscure part goes by its noun alone until its kind is identified

struct PartInfo {
    const char* adjective; // with its trailing blank; may be empty
    const char* noun;
    Image image;
    Familiarity familiarity;
    int fighting;
    DamageType damageType = DamageType::none;
    int damage = 0;
    Element element = Element::none;
    int elementAmount = 0;
};

// `any` stands last in PartKind and has no row, so its number is the count of real kinds, 18.
constexpr int NUM_PART_KINDS = static_cast<int>(PartKind::any);

// clang-format off
constexpr EnumTable<PartKind, PartInfo, NUM_PART_KINDS> partKinds = {{
    // adjective     noun          image                      known     fighting damage               element
    {"firearm ",     "crest",      {'~', Colour::lightGreen}, everyday, 1},
    {"metal ",       "spike",      {'~', Colour::violet},     everyday, 1},
    {"metal ",       "stud",       {'*', Colour::violet},     everyday, 1},
    {"",             "gear",       {'*', Colour::grey},       everyday, 0},
    {"",             "chainwheel", {'*', Colour::white},      everyday, 0},
    {"",             "piston",     {'~', Colour::darkGrey},   everyday, 0},
    {"scrap ",       "metal",      {'*', Colour::darkGrey},   everyday, 0},
    {"",             "chain",      {')', Colour::darkGrey},   everyday, 0,       DamageType::chop, 4},
    {"buzzsaw ",     "blade",      {')', Colour::grey},       everyday, 0,       DamageType::cut,  5},
    {"spark ",       "plug",       {'*', Colour::violet},     everyday, 0,       DamageType::cut,  2, Element::purity,   4},
    {"blasting ",    "cap",        {'*', Colour::violet},     everyday, 0,       DamageType::cut,  2, Element::purity,   4},
    {"antnomic ",    "cylinder",   {'*', Colour::lightBlue},  obscure,  0},
    {"drill ",       "bit",        {'~', Colour::pink},       everyday, 0},
    {"tesla ",       "coil",       {'~', Colour::yellow},     obscure,  0,       DamageType::none, 0, Element::electric, 5},
    {"revolver ",    "chamber",    {'}', Colour::blue},       everyday, 0},
    {"magfeed ",     "chamber",    {'}', Colour::indigo},     obscure,  0},
    {"breech-load ", "chamber",    {'}', Colour::green},      everyday, 0},
    {"gatling ",     "chamber",    {'}', Colour::orange},     obscure,  0},
}};
// clang-format on

PartKind randomPartKind() {
    return static_cast<PartKind>(randInt(NUM_PART_KINDS));
}

// A part with no main damage gives default values, and DamageType::none is not used as an index.
CombatValues mainDamageOf(const PartInfo& part) {
    CombatValues values;
    if (part.damageType != DamageType::none) values.damage[part.damageType] = part.damage;
    return values;
}

} // namespace

MachinePart::MachinePart(const ItemRequest& request, PartKind wanted) : Identifiable(request) {
    become(wanted == PartKind::any ? randomPartKind() : wanted);
}

// Item's part is read before the kind, as save() writes them. The kind is checked against the
// number of rows, so it can be used as an index.
MachinePart::MachinePart(ObjectReader& in) : Identifiable(in), kind(in.enumerator<PartKind>(NUM_PART_KINDS)) {}

void MachinePart::save(Writer& out) const {
    Item::save(out);
    out.enumerator(kind);
}

String MachinePart::getName(NameForm form) const {
    const PartInfo& part = partKinds[kind];
    // An unknown tesla coil is "#coil~"; once its kind has been learnt, every one is "#tesla
    // coil~".
    return String("#") + (isKindKnown() ? part.adjective : "") + part.noun + "~" + Item::getName(form);
}

bool MachinePart::perform(Message message, Target other) {
    // Answers true so that the sender takes the message as dealt with, while the part stays in the
    // weapon.
    if (message == msg_reinsert && isFitted()) return true; // it would come loose
    if (message == msg_mutate) become(randomPartKind());
    return Item::perform(message, other);
}

int MachinePart::getVal(Query query) const {
    switch (query) {
    case val_price: return fromDollars(1);
    // KnownKinds shifts a 64-bit one by this number, so it must stay below 64. A tesla coil, kind
    // 13, has bit 13.
    case val_kind: return static_cast<int>(kind);
    case val_sortKey: return Item::getVal(query) + static_cast<int>(kind);
    case val_isCrest: return kind == PartKind::firearmCrest;
    default: return Item::getVal(query);
    }
}

bool MachinePart::stacksWith(const Target& other) const {
    return Item::stacksWith(other) && other.as<MachinePart>()->kind == kind;
}

int MachinePart::getSkill(Skill skill, SkillSum /*sum*/) const {
    // Crests, spikes and studs give 1 and the other parts 0.
    return skill == Skill::fighting ? partKinds[kind].fighting : 0;
}

// Keeps the element apart from the damage, unlike getCombatValues(). A spark plug gives cut 2 and
// 4 of the element purity here; there, the 4 is entered among the damages.
AttackRecord MachinePart::getAttack() const {
    const PartInfo& part = partKinds[kind];
    AttackRecord attack{mainDamageOf(part)};
    if (part.element != Element::none) attack.values.element[part.element] = part.elementAmount;
    return attack;
}

// In a wielded weapon the element's amount counts as the damage type that has the same number.
std::optional<CombatValues> MachinePart::getCombatValues(CombatKind wanted) const {
    // A part has a say in attack only; nullopt tells the caller that there is nothing to add.
    if (wanted != CombatKind::attack) return std::nullopt;
    const PartInfo& part = partKinds[kind];
    CombatValues values = mainDamageOf(part);
    if (part.element != Element::none) values.damage[static_cast<DamageType>(part.element)] = part.elementAmount;
    return values;
}

bool MachinePart::isKindKnown() const {
    // Everyday parts are known from the start, so testFlag(flag_identified) holds for them without
    // anyone having learnt the kind. Obscure ones depend on knownKinds.
    return partKinds[kind].familiarity == everyday || Identifiable::isKindKnown();
}

bool MachinePart::isFitted() const {
    // A part that lies nowhere has no parent and counts as loose.
    const Target place = parent();
    return place && place->istype(tg_buildable);
}

void MachinePart::become(PartKind other) {
    kind = other;
    image = partKinds[kind].image;
}
