/*
 * Flies a round square by square along a plotted path and lets it strike what stands in the way.
 * flyTo walks the path, cross decides whether the flight goes on past a square, and pepper spends
 * pellets on one victim. The combat values, the pellets left and hasHit carry over from square to
 * square, so a Shot serves for one flight only.
 */
#include "creatures/shot.h"

#include <algorithm>
#include <optional>

#include "objects/messages.h"
#include "rules/item_classes.h"
#include "world/map.h"
#include "world/path.h"

namespace {

constexpr int rangePenalty = 2;
constexpr int bonusPerPointOfLeverage = 2;
constexpr const char* shootVerb = "shoot~";

class Shot {
public:
    Shot(const Target& shooter, const ReadyWeapon& ready)
        : shooter(shooter), gun(ready.weapon), round(gun->getTarget(rel_ammo)), values(ready.values) {
        // The initialiser of round reads gun, so gun must stay declared before it.
        ASSERT(round);
        values.add(round->getCombatValues(CombatKind::missileAttack).value_or(CombatValues{}));
        values.verb = shootVerb;
        pellets = round->getVal(val_shots);
    }

    // Where the round comes down when it has struck nothing: at the aim, or short of a wall that stopped it.
    std::optional<Point3d> flyTo(Point3d aim) {
        Path path(shooter->getLocation(), aim);
        path.plot();
        const int reach = range();
        int squaresFlown = 0;
        Point3d lastCrossed = shooter->getLocation();
        for (const Point3d location : path.cells()) {
            // The count is tested before it grows, so the first square already costs 2. With a
            // reach of 5 the total is -2 on the first five squares, -4 on the next five, and so
            // on.
            if (squaresFlown++ % reach == 0) values.addToHit(-rangePenalty);
            if (!cross(Map::getTile(location))) break;
            // Set only after the square was crossed, so a round stopped by a wall comes down in
            // front of it.
            lastCrossed = location;
        }
        if (hasHit) return std::nullopt;
        return lastCrossed;
    }

    const Target& missile() const { return round; }

private:
    int range() const {
        const int ofGun = gun->getVal(val_range);
        // Whole numbers: a gun of range 5 reaches 7 with farShot. The minimum of 1 keeps flyTo
        // from dividing by zero.
        return std::max(1, shooter->getVal(val_combatFlags) & CombatFlag::farShot ? ofGun * 3 / 2 : ofGun);
    }

    // False when the flight ends on this square. A wall stops even a shot too wild to mark it.
    bool cross(const Target& square) {
        if (!square->canPerform(msg_bump, round)) return true;
        const Target obstacle = square->getTarget(rel_occupant);
        ASSERT(obstacle);
        if (obstacle->perform(msg_block, gun)) overpower(obstacle);
        pepper(Victim(obstacle));
        // A square that is its own occupant ends the flight even with pellets left; behind any
        // other obstacle the rest fly on.
        return pellets > 0 && obstacle != square;
    }

    void overpower(const Target& blocker) {
        const auto athletics = [](const Target& creature) {
            return creature->getSkill(Skill::athletics, withAttribute);
        };
        // Athletics of 7 against 4 gives +6, and a weaker shooter loses nothing. The bonus stays
        // in values for later victims too.
        values.addToHit(bonusPerPointOfLeverage * std::max(0, athletics(shooter) - athletics(blocker)));
    }

    void pepper(const Victim& victim) {
        const CombatValues resolved = values.resolve(victim.defence(CombatKind::rangedDefence));
        const BlowReport report(shooter, victim.target);
        // The first strike that fails ends the series. If the third of 5 pellets misses, hits is 2
        // and 3 fly on.
        int hits = 0;
        while (hits < pellets && victim.stands() && victim.strike(resolved, shooter, gun)) ++hits;

        report.tell(hits > 0 ? victim.verbAfter(shootVerb) : missVerb);
        if (hits > 1 && report.isSeen()) addMessage(String(hits) + " hits!");
        if (hits == 0) return;

        round->act(msg_shoot);
        pellets -= hits;
        hasHit = true;
    }

    Target shooter;
    Target gun;
    Target round;
    CombatValues values;
    int pellets = 0; // those that still fly
    bool hasHit = false;
};

} // namespace

void fireShot(const Target& shooter, const ReadyWeapon& gun, Point3d aim, bool staysWhole) {
    Shot shot(shooter, gun);
    const std::optional<Point3d> landing = shot.flyTo(aim);
    if (landing && staysWhole) Map::getTile(*landing)->perform(msg_take, shot.missile());
}
