/*
 * Checks a running game against rules that must hold whatever the player does, and ends it through
 * fatal() at the first one broken. There are quick checks for each wait for a key and each turn,
 * and a full audit that walks every square of the levels in memory, goes down into whatever things
 * hold, and returns a census. The game can also be written out as text, one paragraph for the
 * player and one for each level, so that the state before a save can be compared with the state
 * after the restore.
 */
#include "play/invariants.h"

#include <algorithm>
#include <cctype>

#include "creatures/creature.h"
#include "objects/game_state.h"
#include "objects/player_handle.h"
#include "objects/timeline.h"
#include "play/bot_sight.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

// The rows between are left out, because map glyphs side by side, such as '#' and a letter, would
// pass for markup.
constexpr int textRows[] = {1, 2, 23, 24, 25};
// Stops at column 59 to leave out the clock. The description gives the time as a number instead.
constexpr Rectangle statusWithoutClock{1, 23, 59, 25};

std::string words(const String& text) {
    return text.c_str();
}

std::string words(Point3d location) {
    return words(String(location.x) + "," + location.y + "," + location.z);
}

// Counts instead of stopping at the first match, so that a doubled event is noticed.
int pending(const Target& object, Message message) {
    const auto isSuch = [&](const ev_Handle& event) { return event->matches(object, message); };
    return static_cast<int>(std::ranges::count_if(pendingEvents(), isSuch));
}

// Turns are addressed to the controller and not to the creature, so a creature without one has
// none. The target must be a creature.
int pendingTurns(const Target& creature) {
    const Target controller = creature.as<Creature>()->getController();
    return controller ? pending(controller, msg_turn) : 0;
}

// The marks for a name's article and plural ending.
bool hasNameMarkup(std::string_view text) {
    // Both letters are unsigned because isalpha() is undefined for negative values. "#a", "#+" and
    // "y~" count as markup, while "# 5" does not.
    const auto isMarked = [](unsigned char first, unsigned char second) {
        return (first == '#' && (std::isalpha(second) || second == '+')) || (std::isalpha(first) && second == '~');
    };
    return std::ranges::adjacent_find(text, isMarked) != text.end();
}

void auditCreature(const Target& creature) {
    const std::string name = words(creature->getLabel());
    require(pendingTurns(creature) <= 1, "a creature has at most one turn pending", name);
    for (const Message chain : {msg_heal, msg_rot, msg_swim}) {
        require(pending(creature, chain) <= 1, "a creature heals, rots and swims once at a time", name);
    }
    // The dead are done with here, as the rule about the map's list holds only for the living.
    if (!creature->getVal(val_alive)) return require(pendingTurns(creature) == 0, "the dead have no turn", name);
    const bool hasMind = !creature.as<Creature>()->getController().isNull();
    require(!hasMind || Map::creatures().contains(creature), "whoever can act is on the map's list", name);
}

// Collects everything it meets across all levels, so the search for things in two places has to
// wait until the last square has been checked.
class Audit {
public:
    void checkSquare(Point3d location) {
        for (const Target& thing : thingsOn(location)) {
            const Target square = thing->parent();
            // The square is tested for null first, as the later conditions look inside it.
            require(square && square->istype(tg_tile) && square->getLocation() == location,
                    "a thing has its square as its parent", words(thing->getLabel()));
            checkThing(thing, 1);
        }
    }

    void checkNothingIsInTwoPlaces() {
        // Sorting brings equal pointers together, so a thing that was reached by two ways stands
        // next to itself.
        std::ranges::sort(seen);
        const auto twin = std::ranges::adjacent_find(seen);
        if (twin != seen.end()) require(false, "a thing is in one place", words((*twin)->getLabel()));
    }

    Census census;

private:
    // The copies are the product of the counts of all holders. A stack of 6 bullets is checked as
    // one thing, and the bullet in it with 6 copies, so the rounds grow by 6.
    void checkThing(const Target& thing, std::int64_t copies) {
        require(thing && !thing->istype(tg_temp), "only real things are in the world");
        const std::string name = words(thing->getLabel());
        require(!hasNameMarkup(name), "a label is plain English", name);
        seen.push_back(thing.resolve());

        switch (thing->gettype()) {
        case tg_money: census.coins += copies; break;
        case tg_ammo: census.rounds += copies; break;
        case tg_quantity: require(thing->getCount() > 1, "a stack has several pieces", name); break;
        default:
            if (thing.as<Creature>()) auditCreature(thing);
        }
        for (const Target& held : heldBy(thing)) {
            // A null entry fails here, before the call below can look into it.
            require(held && held->parent() == thing, "a thing has its holder as its parent", "in " + name);
            checkThing(held, copies * thing->getCount());
        }
    }

    std::vector<const RawTarget*> seen;
};

void checkShown(const MemoryTerminal& terminal, Level& level, Point3d location) {
    // Only squares that are both in sight and within the view are compared, because elsewhere the
    // screen may show what is remembered or nothing.
    if (!level.isVisibleAt(location) || !Map::viewRect().contains(location)) return;
    const Point cell = Map::screenPosition(location);
    const char glyph = level.imageAt(location).glyph;
    if (terminal.cell(cell.x, cell.y).glyph == glyph) return;
    // The brackets make a string first. A character added directly to the literal would only move
    // its pointer.
    require(false, "what is in sight is on the screen", glyph + (" at " + words({cell, 0})));
}

// Declared ahead because a thing's description contains those of the things it holds, so the two
// functions call each other.
std::string describeThings(const auto& things);

std::string describeThing(const Target& thing) {
    std::string description = words(thing->getLabel() + " " + thing->getImage().glyph);
    for (const Query query : {val_kind, val_health, val_level, val_price, val_obstruction, val_stacking}) {
        description += ' ' + std::to_string(thing->getVal(query));
    }
    // The owner is given by label only. Describing it in full could lead back to this thing.
    if (const Target owner = thing->getTarget(rel_owner)) description += words(" of " + owner->getLabel());
    return description + describeThings(heldBy(thing));
}

// In no game order: loading sorts each list anew, and a creature that has died since it was added sorts otherwise.
std::string describeThings(const auto& things) {
    std::vector<std::string> each;
    for (const Target& thing : things) each.push_back(describeThing(thing));
    std::ranges::sort(each);
    std::string description;
    for (const std::string& thing : each) description += "\n(" + thing + ')';
    return description;
}

// The empty line before the heading separates the levels, and the heading with the coordinates is
// what requireSameGame() finds a level by.
void describeLevel(const Level& level, std::string& description) {
    description += "\nlevel " + words(level.getMapCoord()) + '\n';
    for (const Target& feature : level.features()) description += words(feature->getName(NameForm::plain)) + '\n';
    for (const Point square : level.getBorderRect().points()) {
        const Point3d location(square, level.getMapCoord().z);
        const TileRecord& record = level.recordAt(location);
        // Two characters for each square: the glyph of the tile's kind and a letter for its
        // ground, where 0 gives 'A' and 2 gives 'C'.
        description += {tileKindTable[record.kind].glyph, static_cast<char>('A' + static_cast<int>(record.ground))};
        description += describeThings(thingsOn(location));
        if (square.x == level.getBorderRect().right()) description += "|\n";
    }
}

// From its first line to the next empty one.
std::string_view paragraphAt(std::string_view text, std::size_t start) {
    // Without an empty line the search gives npos, and substr() then takes all the rest.
    return text.substr(start, text.find("\n\n", start) - start);
}

} // namespace

void require(bool holds, const char* what, const std::string& detail) {
    // The inner brackets matter: two plain literals cannot be added, so the detail must become
    // part of a string first.
    if (!holds) fatal(("No longer true: " + (what + (". " + detail))).c_str());
}

void checkWhileWaiting(const MemoryTerminal& terminal) {
    require(!refreshesSuspended(), "refreshes are not suspended while a key is awaited");
    for (const int y : textRows) require(!hasNameMarkup(terminal.row(y)), "the player reads plain English");
    // There is no player yet while a character is being made. Later one turn may be pending here,
    // unlike in checkAtTurn().
    if (thePlayer) require(pendingTurns(thePlayer) <= 1, "the player has at most one turn pending");
}

void checkAtTurn() {
    require(gameState == GameState::running && thePlayer->getVal(val_alive), "only the living have turns");
    // The event of the current turn has already left the queue, so even one more would be a second
    // turn.
    require(pendingTurns(thePlayer) == 0, "the turn in hand is the player's only one");
    require(pending(thePlayer, msg_hunger) == 1, "the hunger clock runs");
    require(playerLevel == Map::cellOf(playerLocation()), "the player is on the player's level");
    require(cursorPosition() == Map::screenPosition(playerLocation()) && mapView.contains(cursorPosition()),
            "the cursor rests on the player");
}

Census auditWorld(const MemoryTerminal& terminal) {
    Audit audit;
    for (Level* level : levelsInMemory()) {
        const Point3d cell = level->getMapCoord();
        // Mixes place and depth of each level into one number that also depends on their order. A
        // first level with index 12 at depth -1 gives 19, and a second with index 13 at depth 0
        // gives 19 * 31 + 13 = 602.
        audit.census.levels = (audit.census.levels * 31 + cell.index(map_width) - cell.z * 7) % 1'000'000'007;
        for (const Point square : level->getBorderRect().points()) {
            audit.checkSquare({square, cell.z});
            checkShown(terminal, *level, {square, cell.z});
        }
    }
    audit.checkNothingIsInTwoPlaces();
    return audit.census;
}

void describeGame(const MemoryTerminal& terminal, std::string& description) {
    // The caller's string is emptied and filled again, so nothing of an earlier description
    // remains.
    description.clear();
    description += "player\n" + words(playerLocation()) + " at " + std::to_string(currentTime()) + '\n';
    description += terminal.textIn(statusWithoutClock);
    for (int skill = 0; skill < NUM_SKILLS; ++skill) {
        description += std::to_string(thePlayer->getSkill(static_cast<Skill>(skill), skillAlone)) + ' ';
    }
    description += '\n';
    for (const Level* level : levelsInMemory()) describeLevel(*level, description);
    // Ends the last level with an empty line, like the paragraphs before it.
    description += '\n';
}

// Goes by the restored game and looks up each paragraph in the saved one by its heading. Levels
// may differ in which are in memory, so one that only one side has is passed over.
void requireSameGame(const std::string& saved, const std::string& restored) {
    for (std::size_t start = 0; start < restored.size();) {
        const std::string_view now = paragraphAt(restored, start);
        // The line end belongs to the heading, so that "level 1,1,-1" does not match "level
        // 1,1,-10".
        const std::size_t match = saved.find(now.substr(0, now.find('\n') + 1));
        const std::string_view then = match == std::string::npos ? now : paragraphAt(saved, match);
        if (now != then) {
            require(false, "a save restores the same game",
                    "Saved:\n" + std::string(then) + "\nRestored:\n" + std::string(now));
        }
        // Steps over the paragraph and the two line ends behind it.
        start += now.size() + 2;
    }
}
