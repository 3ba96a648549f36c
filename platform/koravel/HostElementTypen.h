#pragma once

#include "koravel/Registry.h"

/// The host's own element types. The first entry of a parent is what it creates when it is asked for a new child.
std::vector<CHtElementTypEntry> getHostElementTypen();
