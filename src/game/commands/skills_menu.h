// The list of the player's skills, where awareness and stealth can be used at less than their full level.
#pragma once

void skillsCommand();
