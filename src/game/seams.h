// The few places where a lower floor needs a higher one are all tied here.
#pragma once

void plugSeams();
