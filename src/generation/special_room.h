// SpecialRoom, which puts a plan of the plans file on a level, and the two features that are nothing but such a room.
#pragma once

#include "generation/feature.h"

class SpecialRoom : public FeatureKind<tg_specialroom, 2> {
public:
    struct Data;
    struct Init : FeatureInit {
        String planName;
    };
    using FeatureKind::FeatureKind;

    String getName(NameForm form) const override;
    bool perform(Message message, Target other) override;

    // Builds nothing when there is no such plan. What would lie outside the level is left out.
    void build(const Init& init);
};

void buildSpecialRoom(Level& level, Rectangle area, const char* planName);

// The room in the middle of a level from which a network of levels is entered. Answers where its stairs are.
List<Point> buildEntranceRoom(const Site& site, const char* planName);

class Basement : public FeatureKind<tg_basement, 3> {
public:
    using FeatureKind::FeatureKind;

    String getName(NameForm /*form*/) const override { return "#basement~"; }
    void build(const Init& init);
};

class FirstLevel : public FeatureKind<tg_firstlevel, 3> {
public:
    using FeatureKind::FeatureKind;

    String getName(NameForm /*form*/) const override { return "#foul shrine~"; }
    void build(const Init& init);
};
