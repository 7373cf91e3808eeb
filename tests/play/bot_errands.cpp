/*
 * Lists what the bot can set out to do: each row pairs a kind of place with keys to press there,
 * and some rows add a test that tells which squares will do. The tests ask about the things on a
 * square, or about its ground. Sequels are stored as names, which errandNamed turns back into
 * rows. They can form a ring: shop leads to settle, settle to sell, and sell back to shop.
 */
#include "play/bot_errands.h"

#include <algorithm>
#include <string_view>

#include "objects/player_handle.h"
#include "play/bot_sight.h"
#include "world/map.h"

namespace {

// The player is left out, so that the bot's own body makes no square wanted or unwanted. A square
// that is not in memory holds nothing, so the answer there is false.
bool holdsAny(Point3d location, const auto& suits) {
    return std::ranges::any_of(thingsOn(location),
                               [&](const Target& thing) { return thing != thePlayer && suits(thing); });
}

// The tag is a template argument because the table takes a plain pointer to a function of the
// location alone.
template <TypeTag tag>
bool holds(Point3d location) {
    return holdsAny(location, [](const Target& thing) { return thing->istype(tag); });
}

template <Query query>
bool answers(Point3d location) {
    return holdsAny(location, [](const Target& thing) { return thing->getVal(query) != 0; });
}

template <Message message>
bool allows(Point3d location) {
    return holdsAny(location, [](const Target& thing) { return thing->canAct(message); });
}

bool hasPrey(Point3d location) {
    return holds<tg_monster>(location) && answers<val_alive>(location);
}

// One living thing rules the square out, even when something portable lies there too.
bool hasLoot(Point3d location) {
    return allows<msg_portable>(location) && !answers<val_alive>(location);
}

// Unlike hasPrey, it asks everything of one and the same thing: it must be portable and have an
// owner, and that owner must trade.
bool hasWare(Point3d location) {
    return holdsAny(location, [](const Target& thing) {
        const Target owner = thing->getTarget(rel_owner);
        return owner && owner->getVal(val_trader) && thing->canAct(msg_portable);
    });
}

// The level is used without a null test, so the square has to be in memory. Beyond the player's
// own square, routeToBest offers no others.
bool isLiquidAt(Point3d location) {
    return isLiquid(Map::loadedLevelAt(location)->recordAt(location).ground);
}

} // namespace

// clang-format off
const std::array<Errand, errandCount> errands = {{
    // name       weight  site            wanted square              deeds                                 sequel
    {"rummage",   40,     Site::here,     nullptr,                   "i|i|i|a|W|W|e|q|r|B|;|;|:|w|w|x|T|d|D|,|v"},
    {"arm",       4,      Site::here,     nullptr,                   "w+\r\r|;+\r\r\r|B+\r\r|W+\r",        "arm"},
    {"camp",      1,      Site::here,     nullptr,                   "R",                                  "camp"},
    {"idle",      6,      Site::here,     nullptr,                   "R|s|.|p|S|@|M|/|L|?|P|~|m%|m%|m%"},
    {"fidget",    6,      Site::here,     nullptr,                   "o%|c%|f%|K%|C%|U%|t%%%\r|v%%%\r|<|>"},
    {"mash",      10,     Site::here,     nullptr,                   "&"},
    {"save",      1,      Site::here,     nullptr,                   "Q"},
    {"explore",   6,      Site::unknown,  nullptr,                   "s|L"},
    {"visit",     3,      Site::town,     nullptr,                   "M",                                  "shop"},
    {"roam",      1,      Site::edge,     nullptr,                   "m%|f%|/%%%%|t%%%\r|v%%%\r|%"},
    {"return",    1,      Site::homeTown, nullptr,                   "L",                                  "descend"},
    {"descend",   6,      Site::on,       allows<msg_dismountable>,  ">",                                  "explore"},
    {"ascend",    2,      Site::on,       allows<msg_mountable>,     "<"},
    {"hunt",      8,      Site::beside,   hasPrey,                   "*|f*|K*|t\r|v\r|C*",                 "hunt"},
    {"chat",      3,      Site::beside,   holds<tg_human>,           "C*|C*|*"},
    {"murder",    1,      Site::beside,   holds<tg_human>,           "f*y|K*|t*\ry|v*\r",                  "loot"},
    {"loot",      12,     Site::on,       hasLoot,                   ",|,|,|,|e|q|W|r|a|K>|f>|d"},
    {"shop",      8,      Site::on,       hasWare,                   ",|,|,|e|q|W|r|K>",                   "settle"},
    {"settle",    1,      Site::beside,   answers<val_trader>,       "C*S\r\r",                            "sell"},
    {"sell",      4,      Site::on,       hasWare,                   "d+\r\r\r|d+\r\r\r|D|v",              "shop"},
    {"swim",      2,      Site::on,       isLiquidAt,                ",|R|d|q"},
    {"tread",     2,      Site::on,       holds<tg_trap>,            "o>|U>|,|d|K>|i|Q"},
    {"tinker",    2,      Site::beside,   holds<tg_trap>,            "s|U*|o*|K*|v*\r|t*\r"},
    {"knock",     2,      Site::beside,   holds<tg_door>,            "o*|c*|K*|f*|t*\r|s"},
    {"mourn",     1,      Site::beside,   holds<tg_headstone>,       "*|K*|f*|/*"},
    {"ride",      3,      Site::on,       holds<tg_mount>,           "<|<|>|f>"},
    {"peer",      4,      Site::beside,   allows<msg_portable>,      "a+\r*\r|a+\r*\r|a+\r\r",             "peer"},
    {"meddle",    6,      Site::beside,   allows<msg_portable>,      "K*|K*|f*|o*|C*|t*\r|v*\r|/*"},
}};
// clang-format on

const Errand& errandNamed(const char* name) {
    // The string_view makes this a comparison of letters. Two bare pointers would be compared by
    // address, and equal names could fail to match.
    const auto found = std::ranges::find(errands, std::string_view(name), &Errand::name);
    ASSERT(found != errands.end());
    return *found;
}
