// RESETBLOCK: takes dynamic block references back to the default state of their blocks.
#pragma once

void cmdResetblock();
