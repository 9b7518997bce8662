// BATTORDER: the order of the edited block's attribute definitions.
#pragma once

void cmdBattorder();
