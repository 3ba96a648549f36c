#pragma once

// The host switches and the internal mode, as the user's settings keep them. Modules read some of them only when they
// register.

void loadHostSwitches();
void saveHostSwitches();
