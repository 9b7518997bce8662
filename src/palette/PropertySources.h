// Making the module's property sources known to the palette, and unknown again.
#pragma once

// Throws _com_error with E_FAIL when the host refuses a step. What was done by then stays until the unload.
void registerPropertySources();
// Takes out all that registration put in, and nothing of any other owner. When some of it was gone already,
// it throws likewise, after it has taken out the rest.
void unregisterPropertySources();
