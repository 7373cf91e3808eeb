// Beast, what monsters and mounts share: a species picked for a place, its noun, its voice, and its hide.
#pragma once

#include "creatures/creature.h"

struct BeastRequest {
    Sex sex = Sex::unspecified; // then by a coin flip
    Species kind = crInvalid;   // then any that the next three allow
    Habitats habitats = Habitat::any;
    int level = 0; // the highest minimum level
    Terrain region = Terrain::any;
};

// The request's kind or, when it names none, one of the rows from `first` to `last` that it allows, each as likely
// as another; crInvalid when it allows none.
Species chooseSpecies(const BeastRequest& request, Species first, Species last);

class Beast : public Creature {
public:
    String getName(NameForm form) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    int getSkill(Skill skill, SkillSum sum) const override;

protected:
    Beast(Species kind, Sex wantedSex);
    Beast(const Beast&) = default;
    explicit Beast(ObjectReader& in) : Creature(in) {}

    void onStruck() override;
    void onDeath() override;

    // Its name in lists, without the note of its price.
    virtual String listName() const = 0;
    const char* noun() const;
    void leaveBehind(const Target& trophy);

private:
    bool answer(const Target& speaker);
    String replyTo(const Target& speaker) const;
};
