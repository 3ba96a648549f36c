#pragma once

#include "pendrix/Text.h"

/// The folder with the catalogue, the print layouts and the support files, with a closing separator. Unless it was set,
/// it is the one that SOLVANTO_DATA names, or else the nearest "data" folder above the program.
CString dataFolder();
/// An empty text goes back to the default.
void setDataFolder(const CString& folder);
