// Town: a named settlement that fills its level with houses and shops.
#pragma once

#include "generation/feature.h"

class Town : public FeatureKind<tg_town, 4> {
public:
    explicit Town(const Init& init);
    explicit Town(ObjectReader& in) : FeatureKind(in) {}

    String getName(NameForm /*form*/) const override { return ownNameOr("#town~"); }
    void build(const Init& init);
};
