#include "game/commands/piece_apart.h"

Target setApart(const Target& carrier, const Target& thing, int count) {
    const bool splits = count < thing->getCount();
    const Target part = splits ? thing->detach(count) : thing;
    part->act(msg_clearStackFlag);
    if (splits) carrier->insert(part);
    return part;
}

PieceApart::~PieceApart() {
    piece->act(msg_setStackFlag);
    // Reinserting what is wielded or worn would put it away.
    if (carrier->contents().contains(piece)) piece->act(msg_reinsert);
}
