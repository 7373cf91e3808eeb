// Perimeter: a wall or a fence around a group of rectangles, with a way through each stretch of it.
#pragma once

#include "generation/feature.h"

class Perimeter : public FeatureKind<tg_perimeter, 1> {
public:
    enum Barrier : bool { fence = false, solidWall = true };

    struct Init : FeatureInit {
        List<Rectangle> areas; // what lies outside the level is left out
        Material material;
        int gapLimit; // along a row, gaps up to one square longer than this are enclosed too
        Barrier wall;
    };

    explicit Perimeter(const Init& init);
    explicit Perimeter(ObjectReader& in) : FeatureKind(in), wall(in.flag()), material(loadMaterial(in)) {}
    void save(Writer& out) const override;

    String getName(NameForm form) const override;
    void build(const Init& init);

private:
    bool wall;
    Material material;
};
