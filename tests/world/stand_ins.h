// Objects that stand in for the things, creatures and features of the higher floors.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "objects/item.h"

// Is what it is told to be, and notes what it is told.
class Dummy : public Item {
public:
    explicit Dummy(char glyph, TypeTag tag = tg_item, std::map<Query, int> answers = {})
        : Item({{glyph, Colour::white}}), tag(tag), answers(std::move(answers)) {}

    bool istype(TypeTag wanted) const override { return wanted == tag; }
    String getName(NameForm /*form*/) const override { return "#dummy~"; }
    // The copy takes along the reactions and the messages heard so far, not just the looks.
    Target clone() override { return make<Dummy>(*this); }
    Rectangle getArea() const override { return area; }
    // Creatures and features never stack, and items must also share glyph and colour.
    bool stacksWith(const Target& other) const override {
        return tag == tg_item && Item::stacksWith(other) && other->getImage() == image;
    }
    // A given answer wins even when it is 0; other queries fall through to Item.
    int getVal(Query query) const override { return answers.contains(query) ? answers.at(query) : Item::getVal(query); }
    bool canPerform(Message message, const Target& other) const override {
        return message == msg_bump ? tag == tg_creature : Item::canPerform(message, other);
    }
    // A dummy creature names itself as its container.
    Target getTarget(Relation relation) const override {
        return relation == rel_container && tag == tg_creature ? handle() : Item::getTarget(relation);
    }
    // The message is noted before the reaction runs, so a reaction already finds it in heard. Item
    // still decides the result. Looking with contains first matters, since indexing a missing
    // message would insert an empty function and calling that throws.
    bool perform(Message message, Target other) override {
        heard.push_back(message);
        if (reactions.contains(message)) reactions[message](other);
        return Item::perform(message, other);
    }

    TypeTag tag;
    std::map<Query, int> answers;
    std::map<Message, std::function<void(const Target&)>> reactions;
    std::vector<Message> heard;
    Rectangle area;
};

inline Target makeDummyCreature() {
    return make<Dummy>('r', tg_creature);
}

// The area is set after construction because the constructor does not take one. The rank is what
// the feature answers to val_mapRank.
inline Target makeDummyFeature(Rectangle area, char glyph = 'F', int rank = 0) {
    Target feature = make<Dummy>(glyph, tg_feature, std::map<Query, int>{{val_mapRank, rank}, {val_inFeature, 1}});
    feature.as<Dummy>()->area = area;
    return feature;
}

// A second reaction to the same message replaces the first. The target must be a Dummy.
inline void onMessage(const Target& dummy, Message message, std::function<void(const Target&)> reaction) {
    dummy.as<Dummy>()->reactions[message] = std::move(reaction);
}

// Counts what went through perform; asking canPerform leaves no trace in heard.
inline int timesHeard(const Target& dummy, Message message) {
    return static_cast<int>(std::ranges::count(dummy.as<Dummy>()->heard, message));
}

// For the matchers of containers.
template <typename Element>
std::vector<Element> listed(const List<Element>& list) {
    return {list.begin(), list.end()};
}
