// The creatures that a level is built with. Each comes with its brain, whose first turn is due now.
#pragma once

#include "creatures/human_type.h"
#include "rules/species.h"
#include "world/level.h"

Target newPerson(HumanType type);

// Null when no species of so low a level lives there.
Target newMonster(Habitats habitats, int level, Terrain region = Terrain::any);

// Puts things and creatures on random free squares. Null ones, and those that find no room, are left out.
void scatter(Level& level, const List<Target>& arrivals);
