// BEDIT, -BEDIT, BSAVE, BSAVEAS and BCLOSE.
#pragma once

void cmdBedit();
void cmdDashBedit();
void cmdBsave();
void cmdBsaveas();
void cmdBclose();
