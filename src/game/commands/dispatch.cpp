/*
 * Hands the turn to the function that carries out its command. The switch is flat: each case but
 * the last returns at once, so nothing falls through into the next group. There is no default,
 * which lets the compiler warn when a new Command has no case here. Whether time passes is left to
 * the function called, through the turn it is given.
 */
#include "game/commands/dispatch.h"

#include "game/commands/direction_commands.h"
#include "game/commands/drop.h"
#include "game/commands/information.h"
#include "game/commands/inventory_screen.h"
#include "game/commands/loading.h"
#include "game/commands/missiles.h"
#include "game/commands/movement.h"
#include "game/commands/pick_up.h"
#include "game/commands/skills_menu.h"
#include "game/commands/standing_still.h"
#include "game/commands/turn.h"
#include "game/commands/use_items.h"
#include "game/commands/wielding.h"
#include "objects/messages.h"
#include "world/map_view.h"

void dispatch(Turn& turn) {
    using enum Command;
    // clang-format off
    switch (turn.command) {
    // The compass names and the cursor keys share one function, which can still tell them apart by
    // turn.command.
    case northWest: case north: case northEast: case west: case east: case southWest: case south: case southEast:
    case home:      case up:    case pageUp:    case left: case right: case end:      case down:  case pageDown:
                         return stepCommand(turn);
    case move:           return moveCommand(turn);

    case wait:
    // As the answer to a question about direction, self means the player; as a command of its own
    // it means waiting.
    case self:           return waitCommand(turn);
    case search:         return searchCommand(turn);
    case rest:           return restCommand(turn);
    case prayer:         return prayCommand(turn);

    // From open to disarmTrap a direction is asked for first, and escape there calls the deed off.
    // The two after them act on the ground at once.
    case open:           return openCommand(turn);
    case close:          return closeCommand(turn);
    case fight:          return fightCommand(turn);
    case kick:           return kickCommand(turn);
    case chat:           return chatCommand(turn);
    case disarmTrap:     return disarmCommand(turn);
    case descend:        return descendCommand(turn);
    case ascend:         return ascendCommand(turn);

    // The names differ from the functions here: target fires and volley throws.
    case target:         return fireCommand(turn);
    case volley:         return throwCommand(turn);

    case apply:          return applyCommand(turn);
    case wear:           return wearCommand(turn);
    case eat:            return eatCommand(turn);
    case quaff:          return quaffCommand(turn);
    case read:           return readCommand(turn);
    case build:          return buildCommand(turn);
    case load:           return loadCommand(turn);
    case unload:         return unloadCommand(turn);
    case wield:          return wieldCommand(turn);
    case switchWeapons:  return switchCommand(turn);
    case takeOff:        return takeOffCommand(turn);
    case pickUp:         return pickUpCommand(turn);
    case drop:           return dropCommand(turn);
    case dropMultiple:   return dropMultipleCommand(turn);
    case inventory:      return inventoryCommand(turn);

    // Called without the turn, so this one cannot spend it. The information commands below that do
    // receive it take it as const.
    case skills:         return skillsCommand();
    case characterInfo:  return characterInfoCommand(turn);
    case map:            return Map::showWildernessMap();
    case look:           return lookCommand(turn);
    case lookAround:     return lookAroundCommand(turn);
    case help:           return showKeyHelp();
    case messages:       return showMessageHistory();
    case memory:         return memoryCommand(turn);
    case quitGame:       return; // the end of the turn sees to it

    // Some of these have a use elsewhere, as escape has when a direction is asked for, but none on
    // the map. The key is passed on so that the refusal can name it.
    case etch: case view: case adjust: case enter: case space: case escape: case tab: case backspace: case insert:
    case del:            return refuseUnusedKey(turn.key);
    case none:           return refuseIllegalKey();
    // Not expected from the keyboard; to let it arrive here, give it a case that returns.
    case moved:          UNREACHABLE();
    }
    // clang-format on
}
