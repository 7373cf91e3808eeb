// Firing a wielded gun and throwing a thing.
#pragma once

struct Turn;

void fireCommand(Turn& turn);
void throwCommand(Turn& turn);
