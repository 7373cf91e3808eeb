// Working on one piece of a stack that the player carries.
#pragma once

#include "objects/raw_target.h"

// The piece is an entry of its own while it is being changed. Afterwards it takes its place in the pack, and joins its
// like. It never leaves the carrier, so it cannot be lost.
class PieceApart {
public:
    PieceApart(const Target& carrier, const Target& thing);
    PieceApart(const PieceApart&) = delete;
    ~PieceApart();

    const Target piece;

private:
    const Target carrier;
};
