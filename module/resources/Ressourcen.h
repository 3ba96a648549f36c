#pragma once

/// Makes the module's pictures and its string table known to the platform.
void registriereRessourcen();
