// Churchyard, a church and its graves inside one fence, and Graveyard, the rows of graves themselves.
#pragma once

#include "generation/feature.h"

class Churchyard : public FeatureKind<tg_churchyard, 3> {
public:
    using FeatureKind::FeatureKind;

    String getName(NameForm /*form*/) const override { return ownNameOr("#cemetery~"); }
    void build(const Init& init);
};

class Graveyard : public FeatureKind<tg_graveyard, 2> {
public:
    using FeatureKind::FeatureKind;

    String getName(NameForm /*form*/) const override { return ownNameOr("#graveyard~"); }
    void build(const Init& init);
};
