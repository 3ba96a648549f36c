#pragma once

/// Synchronises the open project with the connected CAD: both ways with a drawing, and with a BIM model by writing the
/// parameters of the manifolds. Elements may be removed, the current one too unless it is a room.
void cadAbgleich();
