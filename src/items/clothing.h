// Everything that is worn for its own sake, from hats to boots.
#pragma once

#include "items/buildable.h"
#include "items/kinds.h"
#include "items/wear_place.h"

// Which garments will do. With WearPlace::any all of them do, whatever the rest says.
struct ClothingChoice {
    WearPlaces places = WearPlace::any;
    Sources sources = Source::any;
    int sexes = 0; // bits of val_sex
};

class Clothing final : public Buildable {
public:
    Clothing(const ItemRequest& request, const ClothingChoice& choice);
    explicit Clothing(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_clothing; }
    bool istype(TypeTag tag) const override { return tag == tg_clothing || Buildable::istype(tag); }
    Target clone() override { return make<Clothing>(*this); }
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;
    Order compare(const Target& other) const override;
    int getSkill(Skill skill, SkillSum sum) const override;
    std::optional<CombatValues> getCombatValues(CombatKind wanted) const override;

private:
    const char* noun() const override;
    void drawKind();

    int kind = 0;
};
