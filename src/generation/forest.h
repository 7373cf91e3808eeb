// Forest: whatever the ground will grow, thinning out from the middle, and a few bear traps in the clearings.
#pragma once

#include "generation/feature.h"

class Forest : public FeatureKind<tg_forest, 0> {
public:
    using FeatureKind::FeatureKind;

    String getName(NameForm /*form*/) const override { return "#forest~"; }
    int getVal(Query query) const override;
    void build(const Init& init);
};
