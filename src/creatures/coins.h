// Sums of new money, as a character begins with them and a keeper pays them out.
#pragma once

#include "objects/target.h"

Target makeDollars(int count);
Target makeCents(int count);
