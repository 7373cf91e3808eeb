// val_wearPlaces: where on the body a thing is worn. One thing may cover several places.
#pragma once

#include <cstdint>

using WearPlaces = std::int32_t;

namespace WearPlace {
enum Bits : WearPlaces {
    any = 0, // in a request
    head = 0x1,
    eyes = 0x2,
    face = 0x4,
    neck = 0x8,
    overBody = 0x10,
    body = 0x20,
    underBody = 0x40,
    wrists = 0x80,
    hands = 0x100,
    legs = 0x200,
    feet = 0x400,
    shoulder = 0x800,
};
} // namespace WearPlace
