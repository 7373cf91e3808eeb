// Working on a part of a stack that the player carries.
#pragma once

#include "objects/raw_target.h"

// So many of a carried thing, as an entry of their own that does not stack until it is sent msg_setStackFlag.
// They never leave the carrier, so they cannot be lost, and a shopkeeper sees whose hands they come from.
Target setApart(const Target& carrier, const Target& thing, int count);

// One piece, kept apart while it is being changed. Afterwards it takes its place in the pack, and joins its like.
class PieceApart {
public:
    PieceApart(const Target& carrier, const Target& thing) : piece(setApart(carrier, thing, 1)), carrier(carrier) {}
    PieceApart(const PieceApart&) = delete;
    ~PieceApart();

    const Target piece;

private:
    const Target carrier;
};
