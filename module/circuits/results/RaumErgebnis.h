#pragma once

class CProElement;

/// Shows the room's areas, its load, the outputs that cover it and the coverage in the result pane.
void getErgebnisseRaum(CProElement* raum, bool kuehlfall);
