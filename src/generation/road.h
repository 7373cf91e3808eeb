// Road: a broad band from some of a level's sides to a point where they meet. Made of water, it is a river.
#pragma once

#include "core/directions.h"
#include "generation/feature.h"

class Road : public FeatureKind<tg_road, 2> {
public:
    struct Init : FeatureInit {
        SideSet sides;
        Material material;
    };

    explicit Road(const Init& init) : FeatureKind(init), sides(init.sides), material(init.material) {}
    explicit Road(ObjectReader& in);
    void save(Writer& out) const override;

    String getName(NameForm form) const override;
    void build(const Init& init);

private:
    // Both points are counted from the area's top left corner.
    void layRoad(Point from, Point to, const Site& site) const;

    SideSet sides;
    Material material;
};
