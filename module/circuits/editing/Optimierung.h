#pragma once

class CProElement;

/// How far an optimisation goes: the number of circuits includes the spacing, and the spacing the spread.
enum class OptimierungsModus { Fragen, Kreisanzahl, Verlegeabstand, Spreizung };

/// Writes the mode back when it had to ask for it. False when the user cancelled.
bool optimiereRaum(CProElement* raum, OptimierungsModus& modus, bool kuehlfall);

/// Optimises the rooms below the element, asking for the mode at most once, until the user cancels.
void optimiereAlleRaeume(CProElement* element, OptimierungsModus modus, bool kuehlfall);

/// Designs the circuits of all zones below the element as they are laid, in both cases, as the next calculation run
/// would. For a page that shows their results after a change that only marks them.
void erneuereKreisErgebnisse(const CProElement& element);
