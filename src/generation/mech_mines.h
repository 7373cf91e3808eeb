// MechMines: five levels of workings and machine rooms under an entrance on the surface.
#pragma once

#include "generation/feature.h"

class MechMines : public Network<tg_mechmines, 3> {
public:
    using Network::Network;

    String getName(NameForm /*form*/) const override { return "#Mechanical Mines~"; }

    // Lays the mines out under the entrance that the world lists hold, and has their levels call buildLevel.
    void build(const Init& init);
    void buildLevel(Level& level);
};
