/*
 * Changes the world around the player between turns: it hands over gifts, puts company on a
 * neighbouring square, moves the player and closes wounds. beginLife draws what a character may
 * get, so it has to run before that character's first turn. From then on intervene is asked once a
 * turn and does at most one of these things, with healing on top.
 */
#include "play/bot_fortune.h"

#include <algorithm>

#include "core/directions.h"
#include "creatures/brain.h"
#include "creatures/coins.h"
#include "creatures/human.h"
#include "creatures/monster.h"
#include "creatures/mount.h"
#include "creatures/quest.h"
#include "generation/inhabitants.h"
#include "generation/world_registry.h"
#include "items/loot.h"
#include "items/makers.h"
#include "objects/event.h"
#include "objects/player_handle.h"
#include "objects/quantity.h"
#include "play/bot_errands.h"
#include "play/bot_sight.h"
#include "screen/screen.h"
#include "world/door.h"
#include "world/grave.h"
#include "world/headstone.h"
#include "world/map.h"
#include "world/trap.h"

namespace {

constexpr int turnsPerGift = 40;
constexpr int turnsPerVisitor = 60;
constexpr int turnsPerLead = 60;
constexpr int longestGuard = 2500;
constexpr int mostExperience = 200'000;
constexpr int mostDollars = 2000;
constexpr int mostTraining = 12;
constexpr int largestStack = 6;
constexpr int highestLevel = 20;

Target makeGift(Chance& chance) {
    // A maker that is listed twice is drawn twice as often: scopes and machine parts come up in 2
    // of 13 draws each.
    static constexpr Target (*makers[])() = {makeRanged,
                                             makeClothing,
                                             makeFood,
                                             makeBook,
                                             makeScope,
                                             makeBottle,
                                             makeQuiver,
                                             makeBag,
                                             makeScope,
                                             makeMachinePart,
                                             makeMachinePart,
                                             randomReward,
                                             [] { return makeAmmo(); }};
    Target gift = chance.among(makers)();
    // Ammo is stacked without a draw, other gifts one time in five. A stack holds 2 to 7.
    const bool isStacked = gift->istype(tg_ammo) || chance.oneIn(5);
    return isStacked ? make<Quantity>(gift, 2 + chance.below(largestStack)) : gift;
}

Target makeVisitor(Chance& chance) {
    static constexpr Target (*makers[])() = {
        makeTrap,
        makeTrap,
        makeGrave,
        makeHeadstone,
        makeGate,
        [] { return make<Door>(DoorRequest{.hidden = true}); },
        [] { return makeFluid(); },
        [] { return makeRemains(Species::wolf); },
        [] { return randomLoot(Source::any); },
        [] { return makeMount({}); },
        [] { return newPerson(HumanType::any); },
        [] {
            Target giver = makeHuman(HumanType::any, Sex::unspecified, make<Quest>());
            giveBrain({.subject = giver});
            return giver;
        },
    };
    return chance.oneIn(2) ? chance.among(makers)() : spawnMonster({.level = chance.below(highestLevel)});
}

// A square that will not take the player leaves it where it was, and the caller is not told.
void putPlayerAt(Point3d location) {
    const Target square = Map::getTile(location);
    if (square->canPerform(msg_take, thePlayer)) square->perform(msg_take, thePlayer);
}

// Each layer of the sewers has one, which the bot would take many thousands of keys to find.
void leadToWayDown() {
    const SewerState& sewers = WorldRegistry::sewers;
    const auto unbuilt = std::ranges::find(sewers.stairPoints, playerLevel.z, &Point3d::z);
    if (unbuilt != sewers.stairPoints.end()) return putPlayerAt(*unbuilt);

    // Borrowed from the errand, so that the bot is put on just the kind of square from which it
    // would descend.
    const auto leadsDown = errandNamed("descend").wants;
    for (const Level* level : levelsInMemory()) {
        // On the surface, only the level with the entrance to the sewers counts.
        if (playerLevel.z == 0 && level->getMapCoord() != sewers.entrance) continue;
        for (const Point square : level->getBorderRect().points()) {
            if (leadsDown({square, playerLevel.z})) return putPlayerAt({square, playerLevel.z});
        }
    }
}

void healWounds() {
    if (!isActionScheduled(thePlayer, msg_heal)) return;
    const CursorKeeper cursor;
    // Heals until a round changes nothing: 7, 9, 10, 10 ends after the third. A health of 0 never
    // enters the loop.
    for (int before = 0; before != thePlayer->getVal(val_health);) {
        before = thePlayer->getVal(val_health);
        thePlayer->act(msg_heal);
    }
}

} // namespace

// Sets every field anew, so nothing is left over from the last life. One character in four gets no
// help at all, since each grant depends on isNewborn.
void Fortune::beginLife() {
    isNewborn = !chance.oneIn(4);
    getsGifts = isNewborn && !chance.oneIn(4);
    getsCompany = isNewborn && chance.oneIn(2);
    isLedDown = isNewborn && chance.oneIn(3);
    guardedTurns = isNewborn ? chance.below(longestGuard) : 0;
}

bool Fortune::intervene() {
    // A count of 3 heals on two turns, as the step from 1 to 0 no longer does. Healing alone does
    // not make the answer true.
    if (guardedTurns > 0 && --guardedTurns > 0) healWounds();
    if (std::exchange(isNewborn, false)) {
        grantHeadStart();
    } else if (getsGifts && chance.oneIn(turnsPerGift)) {
        thePlayer->perform(msg_take, makeGift(chance));
    } else if (getsCompany && chance.oneIn(turnsPerVisitor)) {
        sendCompany();
    } else if (isLedDown && chance.oneIn(turnsPerLead)) {
        leadToWayDown();
    } else {
        return false;
    }
    return true;
}

void Fortune::grantHeadStart() {
    // The first draw sets the ceiling for the second, so small amounts are the likelier ones. The
    // 1 keeps the limit above zero, by which below would otherwise divide.
    thePlayer->modify(chance.below(chance.below(mostExperience) + 1));
    giveMoney(thePlayer, fromDollars(chance.below(mostDollars)));
    for (int skill = 0; skill < NUM_SKILLS; ++skill) {
        thePlayer->changeSkill(static_cast<Skill>(skill), chance.below(mostTraining));
    }
    if (chance.oneIn(4)) carryAway();
}

// Anywhere on the surface, and often into a corner of the world.
void Fortune::carryAway() {
    // Each coordinate is at an end of its range at least two times in three, so at least four
    // landings in nine aim at a corner.
    const auto along = [this](int length) { return chance.among(std::array{0, length - 1, chance.below(length)}); };
    putPlayerAt({along(limits.width()), along(limits.height()), 0});
}

void Fortune::sendCompany() {
    const Point3d beside = playerLocation() + Point3d(deltaOf(chance.among(compassDirections)), 0);
    // The square is checked before the visitor is made, so none is created without a place to go.
    // No other direction is tried.
    if (!Map::loadedLevelAt(beside) || !Map::getTile(beside)->canPerform(msg_checkLevel, thePlayer)) return;
    if (const Target visitor = makeVisitor(chance)) Map::getTile(beside)->perform(msg_take, visitor);
}
