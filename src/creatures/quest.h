// Quest, an errand that a person carries: to fetch something that was lost deep underground. Its parent is the giver.
#pragma once

#include "core/noun_phrase.h"
#include "objects/raw_target.h"

class Quest final : public RawTarget {
public:
    // Without a wanted thing, it hides one when its giver first stands on a level.
    explicit Quest(Image image = {}, Target wanted = {}) : RawTarget(image), wanted(std::move(wanted)) {}
    explicit Quest(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_quest; }
    bool istype(TypeTag tag) const override { return tag == tg_quest || RawTarget::istype(tag); }
    String getName(NameForm /*form*/) const override { return "#quest~"; }
    Image getMenuKey() const override { return {menuKey, Colour::grey}; }
    void setMenuKey(char key) override { menuKey = key; }
    Target clone() override { return make<Quest>(image); } // a new errand: a thing can be found only once
    bool stacksWith(const Target& /*other*/) const override { return false; }

    // The giver reports with msg_removeUnpaid that the wanted thing has turned up.
    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;

private:
    // The numbers are saved.
    enum class State : std::int32_t { untold, asked, found, rewarded };
    static constexpr int stateCount = 4;

    bool hideWantedThing();
    bool talkTo(const Target& speaker);
    void ask();
    void reward(const Target& finder);
    bool rejoice();
    bool forget();
    String wantedInGiversWords(Article article) const;

    Target wanted;
    State state = State::untold;
    char menuKey = 0;
};
