// The least that a thing and a creature can be, so that this floor is tested without the ones built on it.
#pragma once

#include <functional>
#include <vector>

#include "objects/item.h"
#include "objects/quantity.h"
#include "objects/seams.h"
#include "support/game_test.h"

enum class Sort : std::int8_t { coin, apple, box, boots };

// A plain item whose sort decides its name, sort key and food class. The handler in onMessage is
// not saved, so a Thing read back from disk has none.
class Thing : public Item {
public:
    explicit Thing(Sort sort) : Item(ItemRequest{{'*', Colour::red}}), sort(sort) {}
    explicit Thing(ObjectReader& in) : Item(in), sort(static_cast<Sort>(in.int8())) {}
    void save(Writer& out) const override;

    // All sorts share one tag, so the saved sort byte is what tells a coin from a box after
    // loading.
    TypeTag gettype() const override { return tg_food; }
    // Copies the handler along with the sort.
    Target clone() override { return make<Thing>(*this); }
    String getName(NameForm form) const override;
    bool stacksWith(const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;

    // Runs before any message is handled.
    std::function<void(Message)> onMessage;
    const Sort sort;
};

// A creature with fixed strength and diet. Gender and role are saved; alive, skillLevel and bill
// are not, and return to their defaults after loading.
class Person : public Item {
public:
    enum Role : std::int8_t { passerBy, trader, player };

    Person(Gender gender, Role role) : Item(ItemRequest{{'t', Colour::grey}}), gender(gender), role(role) {}
    // Members are initialized in the order they are declared, so gender must stay declared before
    // role to match the order in which save writes them.
    explicit Person(ObjectReader& in) : Item(in), gender(Gender(in.int8())), role(Role(in.int8())) {}
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_human; }
    bool istype(TypeTag tag) const override { return tag == tg_creature || (tag == tg_player && role == player); }
    Target clone() override { UNREACHABLE(); }
    String getName(NameForm form) const override;
    // Because people never stack, clone is not expected to be called on them.
    bool stacksWith(const Target& /*other*/) const override { return false; }
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;
    int getSkill(Skill /*skill*/, SkillSum /*sum*/) const override { return skillLevel; }
    void changeSkill(Skill /*skill*/, int amount) override { skillLevel += amount; }

    const Gender gender;
    const Role role;
    bool alive = true;
    // One level serves all skills, so a change to any of them shows in every other.
    int skillLevel = 0;
    List<Target> bill;
};

// A square of some level.
class Spot : public Thing {
public:
    // Built as a box, so things can be put on it. Neither location nor inSight is saved, and its
    // tag is that of a Thing.
    explicit Spot(Point3d location, bool inSight = true) : Thing(Sort::box), location(location), inSight(inSight) {}

    Point3d getLocation() const override { return location; }
    bool canPerform(Message message, const Target& other) const override;
    int getVal(Query query) const override { return query == attrib_on_level ? 1 : Thing::getVal(query); }

private:
    Point3d location;
    bool inSight;
};

class AmongStandIns : public GameTest {
protected:
    AmongStandIns();

    static Target thing(Sort sort) { return make<Thing>(sort); }
    // Wraps a single piece with a count, so even a count of 1 makes a Quantity and not a plain
    // Thing.
    static Target stack(Sort sort, int count) { return make<Quantity>(thing(sort), count); }
    static Target person(Gender gender, Person::Role role = Person::passerBy) { return make<Person>(gender, role); }
    static Target put(const Target& place, Target object);

    // The labels of its contents, joined by ", ".
    static std::string contentsOf(const Target& place);

    struct Flight {
        Target thing;
        Point push;
    };
    // Static because the launch hook captures nothing and so cannot reach the fixture object.
    static inline std::vector<Flight> flights;
    // The list outlives each test. Emptying it releases its handles and keeps one test's flights
    // out of the next.
    void TearDown() override { flights = {}; }
};
