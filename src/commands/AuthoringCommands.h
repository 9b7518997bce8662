// The commands that add parameters and actions to the block under edit, and change them afterwards.
#pragma once

void cmdBparameter();
void cmdBgripset();

// The first asks for the parameter and then for the kind of action, the second the other way round.
void cmdBaction();
void cmdBactiontool();
void cmdBactionset();
void cmdBassociate();
