#pragma once

/// Lets the user set the host switches and the internal mode, and work in the modules' options pages.
void runOptionsDialog();
