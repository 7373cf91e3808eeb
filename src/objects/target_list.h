// Questions to all the objects of a list at once: the contents of a thing, or what lies on a square.
#pragma once

#include "core/list.h"
#include "objects/target.h"
#include "rules/query.h"

// Such a list exists only while it holds something.
const List<Target>& listOrEmpty(const List<Target>* things);

// Whether they answer the query with anything but 0.
bool allAnswer(const List<Target>& things, Query query);
bool anyAnswers(const List<Target>& things, Query query);

// Offers an arrival to each of the things in turn. When one absorbs it, the arrival's holders reach that one.
bool mergeIntoAny(const List<Target>& things, Target arrival);
