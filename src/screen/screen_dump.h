// Copies of the screen in "shots/", each under the lowest number that is free. A box then tells the player.
#pragma once

void screenDumpText();
void screenDumpHtml();
