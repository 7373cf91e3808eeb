/*
 * Asks questions of a list's things in order, stopping as soon as the answer is settled, and
 * merges an arrival into the first thing that will take it.
 */
#include "objects/target_list.h"

#include <algorithm>

#include "objects/ownership.h"
#include "objects/quantity.h"

namespace {

const List<Target> nothing;

} // namespace

const List<Target>& listOrEmpty(const List<Target>* things) {
    return things ? *things : nothing;
}

// True for an empty list, where anyAnswers() gives false.
bool allAnswer(const List<Target>& things, Query query) {
    return std::ranges::all_of(things, [query](const Target& thing) { return thing->getVal(query) != 0; });
}

bool anyAnswers(const List<Target>& things, Query query) {
    return std::ranges::any_of(things, [query](const Target& thing) { return thing->getVal(query) != 0; });
}

bool mergeIntoAny(const List<Target>& things, Target arrival) {
    for (const Target& thing : things) {
        if (thing == arrival || !thing->canPerform(msg_merge, arrival) || billKeepsApart(thing, arrival)) continue;
        // A sum of exactly largestStack still merges; a larger one leaves the arrival whole for
        // the next candidate.
        if (thing->getCount() + arrival->getCount() > largestStack) continue;
        thing->perform(msg_merge, arrival);
        arrival.replace(thing); // a stack has seen to that already; a puddle has not
        return true;
    }
    return false;
}
