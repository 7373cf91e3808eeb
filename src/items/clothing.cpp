/*
 * Garments are rows of one constant table, and a Clothing object adds little more than its row
 * number to what Buildable keeps. Creation draws rows until one suits the request, and mutation
 * draws again without any request. Names, prices, weights, skill bonuses and defence are then
 * looked up in the row whenever they are asked for, so a change to the table reaches existing
 * garments as well. The colour is the exception: it is copied into the image when the row is
 * drawn.
 */
#include "items/clothing.h"

#include "rules/money.h"
#include "rules/sex.h"

namespace {

// Bits that a row can combine. A pair counts as plural in its grammar, a watch answers
// msg_tellsTime, and womens makes val_sex female.
enum Trait { plain = 0, pair = 0x1, watch = 0x2, womens = 0x4 };

// The members stand in the order of the table's columns, so moving one means rearranging the rows.
// Those from traits on have defaults, which lets most rows end at the material.
struct ClothingKind {
    // Brings its own trailing space where one is wanted, since the noun is joined on directly:
    // "top " and "hat~" make "top hat~", while "neck" and "tie~" make "necktie~".
    const char* adjective;
    // Has to make sense alone, because brief names and Buildable's design names use it without the
    // adjective. For the rosary that leaves "rosary beads", as "string~ of " belongs to the
    // adjective.
    const char* noun;
    int cents;
    // A set of places, joined with | when a garment covers more than one: the gas mask takes both
    // eyes and face.
    WearPlaces places;
    int weight;
    // The same figures serve against melee and ranged attacks. The gas mask, for example, has 3
    // against splash and 8 against vapor.
    EnumTable<DamageType, int, NUM_DAMAGE_TYPES> defence; // pierce, bash, cut, chop, crush, splash, vapor
    Material material;
    int traits = plain;
    // Matters only to a request for particular places, which must share a source with the row.
    // Rows that write {} just to reach the skill column, such as the khaki trousers, have none to
    // share.
    Sources sources = Source::none;
    Skill skill = Skill::none; // wearing it adds the bonus to this
    // Stays 0 wherever skill is none, so asking a plain garment about Skill::none still yields 0.
    int bonus = 0;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

using namespace WearPlace;
using enum Material;

// clang-format off
constexpr ClothingKind clothingKinds[] = {
    // adjective       noun            cents places        weight defence                material traits  sources           skill             bonus
    {"bearskin ",      "cap~",         50,   head,         6,     {0, 0, 0, 0, 0, 1, 0}, fur},
    {"",               "bowler~",      75,   head,         6,     {0, 0, 0, 0, 0, 1, 0}, wool},
    {"cowboy ",        "hat~",         60,   head,         5,     {0, 0, 0, 0, 0, 1, 0}, wool},
    {"forage ",        "cap~",         40,   head,         6,     {0, 0, 0, 0, 0, 1, 0}, cotton},
    {"",               "headdress~",   10,   head,         5,     {0, 0, 0, 0, 0, 1, 0}, leather},
    {"pith ",          "helmet~",      120,  head,         6,     {1, 1, 2, 1, 1, 1, 0}, cotton},
    {"",               "sombrero~",    60,   head,         8,     {0, 0, 0, 0, 0, 2, 0}, wool},
    {"stovepipe ",     "hat~",         105,  head,         8,     {0, 0, 0, 0, 0, 1, 0}, wool},
    {"top ",           "hat~",         95,   head,         6,     {0, 0, 0, 0, 0, 1, 0}, wool},
    {"steel ",         "helm~",        300,  head,         25,    {2, 2, 2, 2, 2, 1, 0}, steel},
    {"wool ",          "cap~",         40,   head,         6,     {0, 0, 0, 0, 0, 1, 0}, wool},
    {"",               "headscarf~",   20,   head,         1,     {0, 0, 0, 0, 0, 1, 0}, cotton},
    {"",               "bandana~",     20,   face,         1,     {0, 0, 0, 0, 0, 1, 3}, cotton},
    {"",               "eyeglasses",   80,   eyes,         1,     {0, 0, 0, 0, 0, 2, 1}, glass,   pair,   {},               Skill::awareness, 2},
    {"gas ",           "mask~",        200,  eyes|face,    15,    {0, 0, 0, 0, 0, 3, 8}, steel},
    {"",               "goggles",      120,  eyes,         2,     {0, 0, 0, 0, 0, 3, 4}, glass,   pair,   {},               Skill::awareness, 1},
    {"",               "monacle~",     50,   eyes,         1,     {0, 0, 0, 0, 0, 1, 2}, glass,   plain,  {},               Skill::awareness, 1},
    {"neck ",          "scarf~",       40,   neck,         1,     {0, 0, 0, 0, 0, 1, 0}, wool},
    {"white aviator ", "scarf~",       40,   neck,         1,     {0, 0, 0, 0, 0, 2, 0}, wool},
    {"",               "cravat~",      55,   neck,         1,     {0, 0, 0, 0, 0, 0, 0}, cotton},
    {"neck",           "tie~",         40,   neck,         1,     {0, 0, 0, 0, 0, 0, 0}, cotton},
    {"",               "gorget~",      150,  neck,         1,     {2, 2, 2, 2, 4, 1, 0}, steel},
    {"royal ",         "pendant~",     40,   neck,         1,     {0, 0, 0, 0, 0, 0, 0}, silver,  plain,  {},               Skill::diplomacy, 2},
    {"string~ of ",    "rosary beads", 240,  neck,         1,     {0, 0, 0, 0, 0, 0, 0}, stone,   plain,  {},               Skill::faith,     2},
    {"frock ",         "coat~",        595,  overBody,     25,    {0, 0, 0, 0, 0, 3, 0}, wool},
    {"lab ",           "coat~",        250,  overBody,     10,    {0, 0, 0, 0, 0, 5, 0}, cotton},
    {"",               "poncho~",      150,  overBody,     15,    {0, 0, 0, 0, 0, 4, 0}, wool},
    {"over",           "coat~",        945,  overBody,     25,    {0, 1, 0, 0, 0, 4, 0}, wool},
    {"trench",         "coat~",        450,  overBody,     25,    {0, 2, 0, 0, 0, 4, 0}, wool},
    {"opera ",         "cloak~",       690,  overBody,     15,    {1, 0, 0, 0, 0, 3, 0}, wool},
    {"ugly ",          "cloak~",       120,  overBody,     25,    {1, 1, 1, 0, 0, 2, 0}, wool},
    {"heavy ",         "robe~",        80,   overBody,     30,    {1, 2, 1, 0, 0, 2, 0}, wool},
    {"",               "cuirass~",     1200, body,         150,   {5, 3, 5, 4, 4, 2, 0}, steel},
    {"",               "waistcoat~",   350,  body,         10,    {0, 1, 0, 0, 0, 1, 0}, cotton},
    {"leather ",       "jacket~",      350,  body,         15,    {0, 0, 2, 0, 0, 2, 0}, leather},
    {"heavy reefer ",  "jacket~",      150,  body,         30,    {1, 2, 2, 0, 2, 2, 0}, wool},
    {"aviator ",       "jacket~",      250,  body,         25,    {0, 2, 1, 0, 0, 3, 0}, leather},
    {"dress ",         "shirt~",       95,   underBody,    5,     {0, 1, 0, 0, 0, 1, 0}, cotton,  plain,  Source::any},
    {"drawstring ",    "shirt~",       95,   underBody,    5,     {0, 1, 1, 0, 0, 1, 0}, cotton,  plain,  Source::any},
    {"sport ",         "shirt~",       45,   underBody,    5,     {0, 1, 0, 0, 0, 1, 0}, cotton},
    {"work ",          "shirt~",       99,   underBody,    6,     {0, 1, 1, 0, 0, 1, 0}, cotton,  plain,  Source::workshop},
    {"halter ",        "blouse~",      150,  underBody,    5,     {0, 1, 0, 0, 0, 1, 0}, cotton,  womens},
    {"",               "wristwatch~",  250,  wrists,       1,     {0, 0, 0, 0, 0, 0, 0}, steel,   watch},
    {"",               "bracers",      800,  wrists,       5,     {2, 2, 4, 2, 1, 1, 0}, steel,   pair},
    {"bazu ",          "bands",        400,  wrists,       3,     {1, 1, 3, 1, 1, 1, 0}, steel,   pair},
    {"steel ",         "gauntlets",    600,  wrists|hands, 25,    {2, 0, 2, 1, 1, 1, 0}, steel,   pair},
    {"leather ",       "gloves",       40,   hands,        4,     {0, 1, 1, 0, 0, 1, 0}, leather, pair,   Source::workshop},
    {"white ",         "gloves",       80,   hands,        2,     {0, 0, 0, 0, 0, 1, 0}, cotton,  pair},
    {"rubber ",        "gloves",       60,   hands,        2,     {0, 0, 0, 0, 0, 3, 0}, rubber,  pair},
    {"apron ",         "dress~",       400,  body|legs,    10,    {0, 0, 0, 0, 0, 5, 0}, cotton,  womens},
    {"mourning ",      "dress~",       900,  body|legs,    10,    {0, 0, 0, 0, 0, 3, 0}, cotton,  womens},
    {"",               "overalls",     345,  body|legs,    14,    {0, 0, 1, 0, 0, 5, 0}, wool,    pair,   Source::workshop},
    {"safari ",        "suit~",        625,  body|legs,    16,    {0, 0, 1, 0, 0, 2, 0}, cotton,  plain,  {},               Skill::stealth,   2},
    {"shabby ",        "suit~",        150,  body|legs,    18,    {0, 1, 0, 0, 0, 3, 0}, cotton},
    {"imperial ",      "uniform~",     150,  body|legs,    20,    {0, 0, 2, 0, 0, 3, 0}, cotton},
    {"tailored ",      "suit~",        1250, body|legs,    18,    {0, 0, 0, 0, 0, 3, 0}, cotton},
    {"pleated ",       "skirt~",       450,  legs,         6,     {0, 0, 0, 0, 0, 1, 0}, cotton,  womens},
    {"corduroy ",      "pants",        250,  legs,         10,    {0, 1, 0, 0, 0, 2, 0}, cotton,  pair},
    {"leather ",       "pants",        150,  legs,         10,    {0, 1, 1, 0, 0, 3, 0}, leather, pair},
    {"buckskin ",      "pants",        75,   legs,         10,    {0, 1, 1, 0, 0, 2, 0}, leather, pair},
    {"black ",         "trousers",     450,  legs,         8,     {0, 0, 0, 0, 0, 2, 0}, cotton,  pair},
    {"khaki ",         "trousers",     650,  legs,         8,     {0, 0, 0, 0, 0, 2, 0}, cotton,  pair,   {},               Skill::stealth,   1},
    {"knee",           "pants",        350,  legs,         6,     {0, 0, 0, 0, 0, 1, 0}, cotton,  pair},
    {"",               "jeans",        250,  legs,         10,    {0, 0, 1, 0, 0, 2, 0}, cotton,  pair},
    {"faded ",         "jeans",        150,  legs,         9,     {0, 0, 1, 0, 0, 2, 0}, cotton,  pair},
    {"striped ",       "trousers",     350,  legs,         8,     {0, 0, 0, 0, 0, 2, 0}, cotton,  pair},
    {"service ",       "breeches",     400,  legs,         8,     {0, 0, 1, 0, 0, 1, 0}, cotton,  pair},
    {"spurred ",       "boots",        50,   feet,         18,    {0, 0, 1, 0, 0, 1, 0}, leather, pair},
    {"work ",          "boots",        95,   feet,         20,    {0, 1, 1, 0, 0, 2, 0}, leather, pair,   Source::workshop},
    {"understudded ",  "boots",        105,  feet,         25,    {0, 1, 2, 0, 0, 2, 0}, leather, pair,   Source::workshop},
    {"knee",           "boots",        435,  feet,         25,    {0, 2, 1, 0, 0, 3, 0}, leather, pair},
    {"",               "moccasins",    60,   feet,         16,    {0, 1, 0, 0, 0, 1, 0}, leather, pair},
    {"",               "boots",        150,  feet,         20,    {0, 1, 1, 0, 0, 1, 0}, leather, pair},
    {"leather ",       "sandals",      40,   feet,         10,    {0, 0, 0, 0, 0, 0, 0}, leather, pair},
};
// clang-format on

int sexOf(const ClothingKind& row) {
    // Rows are either for women or unspecified; the table has no mark for menswear. The result is
    // used as bits, both in suits() and as val_sex.
    return static_cast<int>(row.has(womens) ? Sex::female : Sex::unspecified);
}

bool suits(const ClothingKind& row, const ClothingChoice& choice) {
    // Skips the other two tests as well, so sources and sexes have no effect without a particular
    // place.
    if (choice.places == WearPlace::any) return true;
    // The places must be the same set, not merely overlap: a request for legs never yields
    // overalls, which cover body and legs. Sources and sexes need just one bit in common. With
    // sexes left at its default of 0 no row passes, so a request for particular places has to fill
    // it in.
    return row.places == choice.places && row.sources & choice.sources && sexOf(row) & choice.sexes;
}

} // namespace

Clothing::Clothing(const ItemRequest& request, const ClothingChoice& choice) : Buildable(request) {
    // At least one row must fit the choice, or no draw can ever pass the test. Each attempt goes
    // through drawKind(), so the colour belongs to the row finally kept.
    drawUntil([&] { drawKind(); }, [&] { return suits(clothingKinds[kind], choice); });
}

// The base part is read first, as save() writes it first, and the row number is checked against
// the table.
Clothing::Clothing(ObjectReader& in) : Buildable(in), kind(loadKind(in, clothingKinds)) {}

void Clothing::save(Writer& out) const {
    Buildable::save(out);
    // The bare row number is stored, so reordering clothingKinds or inserting a row in the middle
    // would turn saved garments into different ones. One signed byte also limits the table to row
    // 127.
    out.int8(static_cast<std::int8_t>(kind));
}

String Clothing::getName(NameForm form) const {
    // Brief names drop the adjective, so a top hat and a cowboy hat both become "hat~". Where it
    // is empty, as for the bowler, both forms start alike.
    const char* adjective = form == NameForm::brief ? "" : clothingKinds[kind].adjective;
    return String("#") + adjective + noun() + Buildable::getName(form);
}

// Also called by Buildable when a design keeps the noun of the thing it is built into.
const char* Clothing::noun() const {
    return clothingKinds[kind].noun;
}

// Row and colour change together here; setting kind elsewhere would leave the old colour behind.
// The rest of the image is not touched.
void Clothing::drawKind() {
    kind = randomKind(clothingKinds);
    image.colour = materialTable[clothingKinds[kind].material].colour;
}

bool Clothing::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_wearable: return true;
    // The wristwatch is the one row with this trait.
    case msg_tellsTime: return clothingKinds[kind].has(watch);
    default: return Buildable::canPerform(message, other);
    }
}

bool Clothing::perform(Message message, Target other) {
    // No choice is applied, so a hat may turn into boots. Experience, level and any fitted part
    // are not reset here, and Buildable still receives the message.
    if (message == msg_mutate) drawKind();
    return Buildable::perform(message, other);
}

int Clothing::getVal(Query query) const {
    const ClothingKind& row = clothingKinds[kind];
    switch (query) {
    // Comes from the row alone: the base is not asked, so neither the level nor a fitted part
    // alters the price.
    case val_price: return fromCents(row.cents);
    case val_plural:
    // Boots, trousers and eyeglasses are each one object with a plural name, so both questions
    // have the same answer.
    case val_pair: return row.has(pair);
    case val_carriedWeight:
    // Garments weigh the same in water as when carried.
    case val_weightInWater: return row.weight;
    case val_sex: return sexOf(row);
    // Handed out as a plain number, which compare() reads back as a set of places.
    case val_wearPlaces: return row.places;
    case val_kind: return kind;
    default: return Buildable::getVal(query);
    }
}

bool Clothing::stacksWith(const Target& other) const {
    // Level, experience and fitted parts have been compared by Buildable already; what remains is
    // the row.
    return Buildable::stacksWith(other) && other.as<Clothing>()->kind == kind;
}

// Garments sort from head to foot.
Order Clothing::compare(const Target& other) const {
    // The places mean something only between two garments, so anything else is left to the base
    // ordering.
    if (!other->istype(tg_clothing)) return Buildable::compare(other);
    const WearPlaces own = clothingKinds[kind].places;
    const WearPlaces others = other->getVal(val_wearPlaces);
    if (own == others) return Order::equal;
    // A set of places is compared as one number, so the order rests on the values in WearPlace. A
    // dress on body and legs counts higher than trousers on the legs alone. Garments for the same
    // places are equal here, whatever their rows: a bowler does not sort before a top hat.
    return own < others ? Order::before : Order::after;
}

int Clothing::getSkill(Skill skill, SkillSum /*sum*/) const {
    // Goggles give 1 for awareness and eyeglasses 2; any other skill gets 0 from them. How the sum
    // is to be formed makes no difference to a garment.
    return skill == clothingKinds[kind].skill ? clothingKinds[kind].bonus : 0;
}

std::optional<CombatValues> Clothing::getCombatValues(CombatKind wanted) const {
    // Clothing takes part in defence alone. For other kinds the empty result says that it has no
    // values to offer, which is not the same as offering zeros.
    if (wanted != CombatKind::meleeDefence && wanted != CombatKind::rangedDefence) return std::nullopt;
    // Only the damage member is filled from the row; the others keep their defaults.
    return CombatValues{.damage = clothingKinds[kind].defence};
}
