#pragma once

/// The menu of the older update: asks what goes to the drawing and what comes from it, and sets `flags` to those
/// CadUpdateFlags. The check marks last until the module is unloaded. False when the menu was closed.
bool zeigeCadSyncMenue(unsigned& flags);

/// The menu of the full synchronisation, which sets the project's options for it. True when the user starts it.
bool cadAbgleichOptionen();
