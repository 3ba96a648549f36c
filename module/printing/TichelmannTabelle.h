#pragma once

class CDataTree;
class CTichelmann;

/// Appends the sizing of a Tichelmann line, section by section, to the strand list's group of its manifold.
void addTichelmannTabelle(CDataTree& gruppe, const CTichelmann& tichelmann, bool kuehlfall);
