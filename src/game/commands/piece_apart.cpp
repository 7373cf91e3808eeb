#include "game/commands/piece_apart.h"

PieceApart::PieceApart(const Target& carrier, const Target& thing)
    : piece(thing->getCount() > 1 ? thing->detach(1) : thing), carrier(carrier) {
    piece->act(msg_clearStackFlag);
    if (piece != thing) carrier->insert(piece);
}

PieceApart::~PieceApart() {
    piece->act(msg_setStackFlag);
    // Reinserting what is wielded or worn would put it away.
    if (carrier->contents().contains(piece)) piece->act(msg_reinsert);
}
