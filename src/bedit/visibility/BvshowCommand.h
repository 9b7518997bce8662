// BVSHOW and BVHIDE: show or hide picked objects in the current visibility state, or in all of them.
#pragma once

void cmdBvshow();
void cmdBvhide();
