// The bot's fingers: turning intentions into keys, and finding a way through any dialogue without reading it.
#include <algorithm>

#include "core/directions.h"
#include "creatures/character_class.h"
#include "objects/player_handle.h"
#include "play/bot.h"
#include "play/bot_sight.h"

namespace {

constexpr int longestCuriosity = 30; // in keys; after them it mostly tries to get out
constexpr int farthestEntry = 6;

// By Direction.
constexpr int letterKeys[] = {'y', 'k', 'u', 'h', '>', 'l', 'b', 'j', 'n'};
// In the same order as letterKeys, since keyToward uses one index for both. The middle entry is
// for the player's own square.
constexpr int cursorKeys[] = {Key::home,  Key::up,  Key::pageUp, Key::left,    '.',
                              Key::right, Key::end, Key::down,   Key::pageDown};

constexpr int editingKeys[] = {Key::tab,    Key::tab, Key::tab,   Key::backspace, Key::space, Key::enter,
                               Key::insert, Key::del, Key::other, Key::escape,    'y',        'n'};

constexpr const char* names[] = {"", "Ike", "a <!b> \\c", "Twenty letters long!!", "<"};

std::string_view oneOf(std::string_view alternatives, Chance& chance) {
    // Skips from none to all of the bars. In "s|U*|o*" there are two, so a skip of 2 leaves "o*".
    // An alternative that is written twice is twice as likely.
    for (int skip = chance.below(static_cast<int>(std::ranges::count(alternatives, '|')) + 1); skip > 0; --skip) {
        alternatives.remove_prefix(alternatives.find('|') + 1);
    }
    return alternatives.substr(0, alternatives.find('|'));
}

} // namespace

std::string Bot::newCharacter() {
    errand = nullptr;
    // The size in bytes serves as the count of elements, which holds because each is a single
    // byte.
    std::ranges::fill_n(&visits[0][0][0], sizeof visits, 0);

    const CharacterClass& chosen = classTable[static_cast<ClassId>(chance.below(NUM_CLASSES))];
    std::string keys = chance.among(names);
    keys += chance.oneIn(2) ? "\rm" : "\rf";
    keys += chosen.key;
    return keys + (chosen.reliesOnIncompleteSkills() ? "y " : " ");
}

int Bot::answer() {
    // Looked at before the intended keys, so that a pause in the messages does not swallow one of
    // them.
    const bool isPaused = terminal.row(mapView.top()).find("--more--") != std::string::npos;
    if (isPaused) return chance.oneIn(20) ? anyKey() : Key::space;
    if (!intended.empty()) return nextIntended();
    if (++answersGiven > longestCuriosity && chance.oneIn(2)) return chance.oneIn(4) ? Key::backspace : Key::escape;

    switch (chance.below(12)) {
    case 0: return anyKey();
    case 1: return chance.among(cursorKeys);
    case 2: return chance.among(editingKeys);
    case 3: return '0' + chance.below(4);
    case 4:
    case 5: return Key::escape;
    case 6:
    case 7: return carriedLetter();
    case 8: return Key::enter;
    // The return at the end means there is a key to take, even when the way down the menu comes
    // out as no steps.
    default: intend("+\r"); return nextIntended();
    }
}

// Needs an empty list of intended keys: the whole list is reversed at the end, and keys left from
// before would come out in the wrong order.
void Bot::intend(std::string_view deeds, Point3d toward) {
    for (const char key : oneOf(deeds, chance)) {
        switch (key) {
        case '*': intended.push_back(keyToward(toward)); break;
        case '%': intended.push_back(chance.among(cursorKeys)); break;
        case '+':
            // One arrow repeated 0 to 5 times, so it never turns back halfway.
            intended.insert(intended.end(), chance.below(farthestEntry), chance.oneIn(3) ? Key::up : Key::down);
            break;
        case '&': intended.push_back(anyKey()); break;
        default: intended.push_back(key);
        }
    }
    std::ranges::reverse(intended);
}

int Bot::nextIntended() {
    const int key = intended.back();
    intended.pop_back();
    return key;
}

int Bot::keyToward(Point3d location) {
    const auto direction = static_cast<int>(directionOf((location - playerLocation()).toPoint()));
    return (chance.oneIn(2) ? letterKeys : cursorKeys)[direction];
}

int Bot::anyKey() {
    if (chance.oneIn(200)) return chance.oneIn(2) ? Key::f7 : Key::f8;
    // The limit is exclusive, so f7 comes only from the line above, once in 400 keys.
    if (chance.oneIn(10)) return chance.below(Key::f7);
    return commandTable[chance.below(NUM_COMMANDS)].key;
}

int Bot::carriedLetter() {
    const std::vector<Target> things = heldBy(thePlayer);
    // With nothing carried there is nothing to choose among, and a draw below 0 would divide by
    // zero.
    return things.empty() ? Key::enter : chance.among(things)->getMenuKey().glyph;
}
