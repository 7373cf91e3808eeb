/*
 * Reads saved material ids and holds them to the numbers of the enum; only loadMaterialOrNone lets
 * none through.
 */
#include "rules/material.h"

#include "core/reader.h"

Material loadMaterial(Reader& in) {
    return in.enumerator<Material>(NUM_MATERIALS);
}

Material loadMaterialOrNone(Reader& in) {
    // The bound is exclusive, so 47 admits none, which is 46.
    return in.enumerator<Material>(NUM_MATERIALS + 1);
}

Material loadMaterialByte(Reader& in) {
    return static_cast<Material>(in.int8In(0, NUM_MATERIALS - 1));
}
