// Stairway: one square of floor with stairs on it.
#pragma once

#include "generation/feature.h"

class Stairway : public FeatureKind<tg_stairway, 3> {
public:
    struct Init : FeatureInit {
        // One byte, as in the file; a depth like location.z, not a number of levels to climb.
        std::int8_t targetDepth;
        Point3d stairs;
    };

    explicit Stairway(const Init& init);
    // The base class reads its part first, as save writes it.
    explicit Stairway(ObjectReader& in) : FeatureKind(in), targetDepth(in.int8()) {}
    void save(Writer& out) const override;

    String getName(NameForm /*form*/) const override { return "#stairway~"; }
    void build(const Init& init);

private:
    std::int8_t targetDepth;
};
