#pragma once

// The host's choosers and dialogs that a module's pages open.

#include "koravel/ElementTyp.h"
#include "pendrix/Text.h"

class CProElement;

/// Lets the user pick an element of the type from the plant; null when cancelled. The choice's keys are element ids.
CProElement* waehleElement(int typ = ElementTyp::Verteiler);

/// Lets the user pick one of the project's room templates, and gives its measures in m.
bool waehleMasse(double& breite, double& laenge);

/// Lets the user pick a customary specific load of the case. `leistung` gets it in W/m², or, with `absolut`, in W for
/// the area in m². The choice's keys are the specific loads ("50").
bool waehleLeistung(double& leistung, bool kuehlung, bool absolut, double flaeche);

/// Lets the user pick a project variable of the table "R" or "T", and answers the text that refers to it ("R01"); empty
/// when cancelled.
CString waehleStandardwert(QChar art);

enum class Projektvariablen { Temperaturen, Raumvorlagen, RWerte };
/// Lets the user edit one table of the project's variables.
void zeigeProjektvariablen(Projektvariablen art);

/// The dialog of the host's own values of a storey, a flat, a room (with its geometry) or any other element. True when
/// the user confirmed it.
bool bearbeiteElement(CProElement* element);
