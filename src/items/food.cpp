/*
 * Keeps the table of foods and answers for one piece of food from its row. The constructor and
 * msg_mutate pick the row through drawKind(), which sets the image with it; a loaded food reads
 * its row back. Name, weight, nutrition and food class all come from that row. Eating goes from
 * perform() to beEatenAndDigested(), which lets Item do its part and then adds the poison of a
 * toadstool.
 */
#include "items/food.h"

#include "items/kinds.h"
#include "rules/food_class.h"
#include "rules/money.h"

namespace {

struct FoodKind {
    const char* name;
    FoodClasses foodClasses;
    int nutrition;
    // Added to the weight that Item reports, so an apple adds 3.
    int portions; // its weight
    Colour colour;
    FoodGroup group;
};

// clang-format off
constexpr FoodKind foodKinds[] = {
    // name           class                 nutrition portions colour              group
    {"#food ration~", FoodClass::ration,    10000,    10,      Colour::lightBlue,  FoodGroup::any},
    {"#pudding~",     FoodClass::sweet,     3500,     5,       Colour::blue,       FoodGroup::pudding},
    {"#strawberry~",  FoodClass::fruit,     1000,     1,       Colour::pink,       FoodGroup::smallFruit},
    {"#peach~",       FoodClass::fruit,     2500,     2,       Colour::orange,     FoodGroup::treeFruit},
    {"#apple~",       FoodClass::fruit,     3000,     3,       Colour::green,      FoodGroup::treeFruit},
    {"#plum~",        FoodClass::fruit,     2000,     2,       Colour::indigo,     FoodGroup::treeFruit},
    {"#pear~",        FoodClass::fruit,     3000,     3,       Colour::lightGreen, FoodGroup::treeFruit},
    {"#orange~",      FoodClass::fruit,     3000,     3,       Colour::orange,     FoodGroup::treeFruit},
    {"#banana~",      FoodClass::fruit,     3000,     3,       Colour::yellow,     FoodGroup::tropicalFruit},
    {"#prune~",       FoodClass::fruit,     2000,     1,       Colour::violet,     FoodGroup::smallFruit},
    {"#turnip~",      FoodClass::vegetable, 3000,     2,       Colour::grey,       FoodGroup::root},
    {"#mushroom~",    FoodClass::vegetable, 20,       1,       Colour::white,      FoodGroup::mushroom},
    {"#toadstool~",   FoodClass::vegetable, 20,       1,       Colour::darkGrey,   FoodGroup::toadstool},
    {"baker's bread", FoodClass::bread,     10000,    10,      Colour::yellow,     FoodGroup::bread},
    {"corn pone",     FoodClass::bread,     6000,     10,      Colour::silver,     FoodGroup::bread},
};
// clang-format on

constexpr CombatValues toadstoolPoison = CombatValues::single(DamageType::vapor, 6, Element::poison, 100);

} // namespace

Food::Food(const ItemRequest& request, FoodGroup group) : Item(request) {
    // FoodGroup::any accepts the first draw. Other groups may need many: turnip is the only root
    // among 15 rows, so about one request in a thousand misses it in all 100 draws and keeps the
    // last kind drawn.
    drawUntil([&] { drawKind(); }, [&] { return group == FoodGroup::any || foodKinds[kind].group == group; });
}

Food::Food(ObjectReader& in) : Item(in), kind(loadKind(in, foodKinds)) {}

void Food::save(Writer& out) const {
    Item::save(out);
    // The row number is what gets saved, so moving rows of foodKinds would turn saved food into
    // other food. One byte holds rows up to 127.
    out.int8(static_cast<std::int8_t>(kind));
}

String Food::getName(NameForm form) const {
    const FoodKind& row = foodKinds[kind];
    // Bread rows have no marks of their own and get them from the loaf: row 13 gives "#loaf~ of
    // baker's bread", while row 10 is just "#turnip~".
    return String(row.group == FoodGroup::bread ? "#loaf~ of " : "") + row.name + Item::getName(form);
}

bool Food::canPerform(Message message, const Target& other) const {
    return message == msg_eaten || Item::canPerform(message, other);
}

bool Food::perform(Message message, Target other) {
    switch (message) {
    case msg_eaten: return beEatenAndDigested(other);
    case msg_mutate: drawKind(); break;
    default: break;
    }
    return Item::perform(message, other);
}

int Food::getVal(Query query) const {
    const FoodKind& row = foodKinds[kind];
    switch (query) {
    case val_price: return fromDollars(1);
    case val_carriedWeight:
    // Both queries add Item's carried weight, not its weight in water, so food weighs the same in
    // water as out of it.
    case val_weightInWater: return row.portions + Item::getVal(val_carriedWeight);
    case val_sortKey: return Item::getVal(query) + kind;
    case val_nutrition: return row.nutrition;
    case val_foodClass: return row.foodClasses;
    default: return Item::getVal(query);
    }
}

bool Food::stacksWith(const Target& other) const {
    return Item::stacksWith(other) && other.as<Food>()->kind == kind;
}

void Food::drawKind() {
    kind = randomKind(foodKinds);
    image = {'%', foodKinds[kind].colour};
}

bool Food::beEatenAndDigested(const Target& eater) {
    if (!eater) return false;
    // Calls Item's version by name; going through perform() would come straight back here. Its
    // result is not used, and a null eater has already been turned away.
    Item::perform(msg_eaten, eater);
    if (foodKinds[kind].group == FoodGroup::toadstool) {
        eater->takeDamage({toadstoolPoison, getTarget(rel_holder), handle(), "poisoned"});
    }
    return true;
}
