#pragma once

class CElexVerteiler;

/// Draws the manifold in the CAD. When it is drawn already, the user chooses between updating it and drawing it anew.
/// Nothing for null.
void verteilerZeichnen(CElexVerteiler* verteiler);
