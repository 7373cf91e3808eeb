// Buildable, the base of weapons and clothing: they gain levels with use, and can have a machine part built in.
#pragma once

#include "items/designs.h"
#include "objects/item.h"

class Buildable : public Item {
public:
    TypeTag gettype() const override { return tg_buildable; }
    bool istype(TypeTag tag) const override { return tag == tg_buildable || Item::istype(tag); }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    void modify(int gainedExperience) override;
    bool stacksWith(const Target& other) const override;
    bool remove(Target thing) override;

    void save(Writer& out) const override;

protected:
    explicit Buildable(const ItemRequest& request) : Item(request) {}
    Buildable(const Buildable& other);
    explicit Buildable(ObjectReader& in);

    std::vector<Target> belongings() const override;

    // Without any adjective; it may carry "~".
    virtual const char* noun() const = 0;

    int getItemLevel() const { return level; }
    const Target& fittedPart() const { return parts; }

private:
    static constexpr int noDesign = -1;

    bool raiseLevel();

    // In build_dialogue.cpp.
    struct ComboListItem;
    bool runBuildDialogue(const Target& builder);
    List<ComboListItem> buildChoices(const Target& builder) const;
    String nameAs(const Design& plan) const;
    bool tryChoice(const ComboListItem& choice, const Target& builder);

    int experience = 0;
    int level = 0;
    int design = noDesign; // a row of advancedWeapons, exactly while there is a part
    Target parts;          // in no inventory
};
