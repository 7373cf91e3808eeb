// New things as the world usually asks for them. Each is of a random kind unless it is told otherwise; for one
// particular kind, go on with rerollUntilNamed.
#pragma once

#include "items/kinds.h"
#include "objects/target.h"
#include "rules/item_classes.h"
#include "rules/material.h"
#include "rules/species.h"

Target makeMelee(Sources sources = Source::any);
Target makeRanged();
Target makeClothing();
Target makeAmmo(AmmoClass ammoClass = AmmoClass::any);
Target makeFood();
Target makeBook();
Target makeScope();
Target makeBottle();
Target makeQuiver();
Target makeBag();
Target makeMachinePart();

// Paper makes a dollar and silver a cent.
Target makeMoney(Material material);
Target makeFluid(Material material = Material::none);
Target makeRemains(Species species);
Target makeCloud(Material material);
