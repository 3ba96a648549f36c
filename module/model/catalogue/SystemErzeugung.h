#pragma once

// How a system of the catalogue becomes a build-up element of the project.

#include "halvesta/SystemKey.h"
#include "model/catalogue/KatalogAbfragen.h"

#include <vector>

class CBauteilElementFHK;

/// The system groups of a systems table that offer heating for a surface kind. A table without groups offers itself.
std::vector<KatalogTabelle> fillSystemBaum(int art, CMatTable* systeme);

/// Whether the table is an "FBHSysteme", which holds its systems itself.
bool istSystemtabelleOhneGruppen(const CMatTable* tabelle);

/// The name under which a system group is shown.
CString getSystemGruppenName(const CMatTable* gruppe);

/// Creates the element of a system plate or system set and puts it into the component table. Null when the set does
/// not suit the surface kind, or the table has no group for the module's build-ups.
CBauteilElementFHK* createSystemBauteil(CMatTable* gruppe, MatRecord system, MatRecord rohr, int art);

/// The element for "DATASET.PLATE.PIPE", created at the first request. A failure is reported to the user.
CBauteilElementFHK* importSystemByKuerzel(const CString& schluessel);
/// Forgets which elements were imported; their ids mean nothing in the next project.
void resetSystemImporte();

/// What a system key says about the element. Its system is the system set, or the plate of an element without one.
FhkSystem getFhkSystem(const CBauteilElementFHK& element);

/// The project's element for a system key; a missing one is created when asked. Null for a key that does not resolve.
CBauteilElementFHK* setSystemFromSystemKey(const CString& key, bool erzeugen);
