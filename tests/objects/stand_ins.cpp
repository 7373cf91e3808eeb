#include "objects/stand_ins.h"

#include "rules/food_class.h"
#include "rules/money.h"

void Thing::save(Writer& out) const {
    Item::save(out);
    // Written after the Item part, because the reading constructor takes them in that order.
    out.int8(static_cast<std::int8_t>(sort));
}

String Thing::getName(NameForm form) const {
    // Indexed by Sort, so the order must follow the enum.
    constexpr const char* names[] = {"#coin~", "#apple~", "#box~", "#boots"};
    return names[static_cast<int>(sort)] + Item::getName(form);
}

bool Thing::stacksWith(const Target& other) const {
    // Item's test comes first, so the cast is reached only when that test has accepted the other
    // thing.
    return Item::stacksWith(other) && sort == other.as<Thing>()->sort;
}

bool Thing::perform(Message message, Target other) {
    if (onMessage) onMessage(message);
    return Item::perform(message, other);
}

int Thing::getVal(Query query) const {
    switch (query) {
    case val_sortKey: return static_cast<int>(sort);
    case val_price: return fromCents(5);
    case val_foodClass: return sort == Sort::apple ? FoodClass::fruit : FoodClass::predatorMeat;
    case val_pair:
    case val_plural: return sort == Sort::boots;
    default: return Item::getVal(query);
    }
}

void Person::save(Writer& out) const {
    Item::save(out);
    out.int8(static_cast<std::int8_t>(gender));
    out.int8(role);
}

String Person::getName(NameForm form) const {
    // The player's role decides before gender does, so the player is "you" whatever gender was
    // given.
    if (role == player) return form == NameForm::possessive ? "your" : "you";
    if (form == NameForm::possessive) return "Ike's";
    return gender == gender_female ? "#woman~" : "#man~";
}

bool Person::perform(Message message, Target other) {
    // The goods are noted on the bill, and the message still goes on to Item.
    if (message == msg_addUnpaid) bill.add(other);
    return Item::perform(message, other);
}

int Person::getVal(Query query) const {
    switch (query) {
    case val_isCreature: return true;
    case val_alive: return alive;
    case val_trader: return role == trader;
    case val_gender: return gender;
    case val_plural: return role == player;
    case val_diet: return FoodClass::fruit;
    case val_strength: return 3;
    default: return Item::getVal(query);
    }
}

Target Person::getTarget(Relation relation) const {
    // The search for a container ends at a person, who answers with himself.
    return relation == rel_container ? handle() : Item::getTarget(relation);
}

bool Spot::canPerform(Message message, const Target& other) const {
    // Sight depends on the flag alone; every other message is judged as for a Thing.
    return message == msg_isVisible ? inSight : Thing::canPerform(message, other);
}

AmongStandIns::AmongStandIns() {
    objectSeams.rebuildObject = [](TypeTag tag, ObjectReader& in) -> RawTarget* {
        switch (tag) {
        case tg_food: return new Thing(in);
        case tg_human: return new Person(in);
        case tg_quantity: return new Quantity(in);
        default: return nullptr;
        }
    };
    // The thing stays where it is; tests read the push from the list.
    objectSeams.launchFlight = [](Target thing, Point3d /*start*/, Point push) { flights.push_back({thing, push}); };
}

Target AmongStandIns::put(const Target& place, Target object) {
    place->perform(msg_take, object);
    // If the object merged on arrival, the returned handle stands for the whole stack.
    return object;
}

std::string AmongStandIns::contentsOf(const Target& place) {
    std::string labels;
    for (const Target& object : place->contents()) {
        if (!labels.empty()) labels += ", ";
        labels += object->getLabel().view();
    }
    return labels;
}
