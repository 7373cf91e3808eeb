// The file of plans from which special rooms are drawn. It is in memory for as long as a game runs.
#pragma once

// Appends the plans of info/feature.txt to those in memory. A file that is missing or unsound ends the program.
void loadFeatureFile();

void clearFeatureFile();
