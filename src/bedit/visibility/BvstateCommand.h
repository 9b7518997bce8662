// BVSTATE and -BVSTATE: making, deleting and choosing visibility states.
#pragma once

// In a dialog, for the visibility parameter that is selected. Without dialogs it is -BVSTATE.
void cmdBvstate();
// One operation at the command line.
void cmdDashBvstate();
