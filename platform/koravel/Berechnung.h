#pragma once

/// Calculates and checks the open project, and fills its check list afresh. Within each phase the component table comes
/// first, then the rooms, then the plant, children before their parents, and the building with the project's data last.
void berechneProjekt();
