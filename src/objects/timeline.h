// The game's clock and its main loop: a queue of events in order of game time.
#pragma once

#include "objects/event.h"

GameTime currentTime();
void resetTime();

void addEvent(ev_Handle event);
const List<ev_Handle>& pendingEvents();

// Drops every pending event.
void clearTimeline();

// Runs events until none is left or the game is over.
void runTimeline();

// Runs the earliest event, as one round of runTimeline does but for reporting the phases of the day.
void runNextEvent();

// Saving empties the queue. Loading reads no object back, so a restore can set the clock before anything wakes.
void saveTimeline();
void loadTimeline();
