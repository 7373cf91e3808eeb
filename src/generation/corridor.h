// Corridor: an L-shaped passage through rock. It is the one feature that does not join its level's list.
#pragma once

#include "generation/feature.h"

class Corridor : public FeatureKind<tg_corridor, 0> {
public:
    struct Init : FeatureInit {
        Point start;
        Point end;
        bool digEnds;    // the ends of each leg are laid even where they are open already
        bool stopAtOpen; // a leg ends at the first open square that it meets
        Material material;
    };

    explicit Corridor(const Init& init);
    explicit Corridor(ObjectReader& in);
    void save(Writer& out) const override;

    String getName(NameForm form) const override;
    void build(const Init& init);

private:
    void digLeg(const Init& init, Point from, Point to) const;

    Point end;
    Material material;
};
