// How a layer of the sewers is laid out on the map: a tree of cells that branches until its budget is spent.
#include <algorithm>

#include "core/directions.h"
#include "core/random.h"
#include "generation/sewers.h"
#include "generation/world_registry.h"
#include "objects/messages.h"
#include "world/map.h"

namespace {

using WorldRegistry::sewers;

constexpr int budgetPerLayer = 50;
constexpr int branchingOdds = 4;
constexpr int descentMargin = 2; // between the stairs and the edges of their level
constexpr Rectangle sewerLimits = mapLimits.inset(1);

// A cell still to be laid out, and how many more may grow from it.
struct PlanStruct {
    Point3d cell;
    int budget;
};

void requireSewerLevel(Point3d cell, const Target& feature) {
    Map::getLevelHandle(cell).addRequirement(Req(Req::Kind::sewers, feature));
}

bool isHemmedIn(DirSet occupied) {
    return occupied.countOrthogonal() == 4 || occupied.countDiagonal() > 2;
}

// A new cell keeps clear of the others, at its corners too.
List<Point> freeSteps(const DirSet occupied) {
    List<Point> steps;
    for (Direction direction : orthogonalDirections) {
        const Point step = deltaOf(direction);
        const Point across{step.y, step.x};
        if (!occupied[step] && !occupied[step + across] && !occupied[step - across]) steps.add(step);
    }
    return steps;
}

class Layer {
public:
    explicit Layer(int depth) : depth(depth) {}

    // Answers false when no stairs lead down to this layer.
    bool seed() {
        for (Point3d stairs : sewers.stairPoints) {
            const Point3d cell = Map::cellOf({stairs.toPoint(), depth});
            if (stairs.z == depth + 1 && !isOccupied(cell)) plans.add({cell, sewers.carriedBudget + budgetPerLayer});
        }
        return !plans.isEmpty();
    }

    void grow(const Target& feature) {
        while (!plans.isEmpty()) {
            const PlanStruct plan = plans.removeFirst();
            const DirSet occupied = occupiedAround(plan.cell);
            if (isHemmedIn(occupied)) {
                close(plan);
            } else {
                branch(plan, occupied);
            }
            sewers.pendingCells.add(plan.cell);
            requireSewerLevel(plan.cell, feature);
        }
        sewers.laidOutDepth = depth;
        sewers.carriedBudget = unspent;
    }

private:
    bool isOccupied(Point3d cell) const {
        const auto isThere = [cell](const PlanStruct& plan) { return plan.cell == cell; };
        return std::ranges::any_of(plans, isThere) || sewers.pendingCells.contains(cell);
    }

    DirSet occupiedAround(Point3d cell) const {
        DirSet occupied;
        for (Direction way : compassDirections) occupied.setDir(way, isOccupied(cell + Point3d(deltaOf(way), 0)));
        return occupied;
    }

    // The first closed cell holds the layer's way down.
    void close(const PlanStruct& plan) {
        unspent += plan.budget;
        if (hasDescent) return;
        sewers.stairPoints.add({randomPoint(Map::cellArea(plan.cell).inset(descentMargin)), depth});
        hasDescent = true;
    }

    void branch(const PlanStruct& plan, DirSet occupied) {
        List<Point> steps = freeSteps(occupied);
        int branches = 1;
        while (randInt(branchingOdds) > occupied.count()) ++branches;
        if (steps.isEmpty()) unspent += plan.budget;

        int rest = plan.budget - 1;
        for (int left = std::min({branches, steps.numData(), plan.budget}); left > 0; --left) {
            steps.moveTo(randInt(steps.numData()));
            const Point3d child = plan.cell + Point3d(steps.remove(), 0);
            if (sewerLimits.contains(child)) {
                plans.add({child, left == 1 ? rest : rest / 2});
            } else {
                unspent += rest / 2;
            }
            rest -= rest / 2;
        }
    }

    int depth;
    List<PlanStruct> plans;
    int unspent = 0;
    bool hasDescent = false;
};

} // namespace

void Sewers::registerLevel() {
    requireSewerLevel(sewers.entrance, handle());
}

void Sewers::extend(int depth) {
    if (sewers.ended || depth >= sewers.laidOutDepth || depth < lowest_depth) return;
    Layer layer(depth);
    if (layer.seed()) {
        layer.grow(handle());
    } else {
        sewers.ended = true;
        addMessage("You feel you've reached the end of the sewers.");
    }
}
