// Sewers: the network of channels under the start, which grows downward, layer by layer, as it is explored.
// Its state between levels is in the world lists.
#pragma once

#include "generation/feature.h"

class Sewers : public Network<tg_sewers, 2> {
public:
    using Network::Network;

    String getName(NameForm /*form*/) const override { return "#sewers~"; }

    // Has the entrance's level call buildLevel.
    void registerLevel();

    void buildLevel(Level& level);

    // Lays out the cells of the layer at that depth, under the way down from the layer above; once for each depth.
    void extend(int depth);
};
