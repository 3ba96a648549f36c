#pragma once

/// Writes the metadata of all circuit zones, room components and manifolds to the drawing, and refreshes their labels.
void cadErgebnisseSchreiben();

/// Writes the parameters of each drawn manifold to the BIM model.
void cadMetadatenSchreiben();
