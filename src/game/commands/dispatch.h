// Which function carries out which command.
#pragma once

struct Turn;

void dispatch(Turn& turn);
