#pragma once

#include "model/catalogue/Flaechenanteile.h"

#include <functional>

class CProElement;

/// The dialogs that the catalogue functions open. The user interface plugs them in; one that is missing counts as
/// cancelled.
struct KatalogDialoge
{
    /// Edits `liste`, a copy, with the sets of `tabelle` ("Flaechenanteile") for `record`; true for OK.
    std::function<bool(CMatTable* tabelle, MatRecord record, CMatArtikelListe& liste, const AnteilFlaeche& flaeche)>
        flaechenanteile;

    /// Lets the user create a system component; a systems table and a system group that are given are preselected.
    /// Answers the new element, or null.
    std::function<CProElement*(CMatTable* systeme, CMatTable* gruppe)> neuesSystemBauteil;
};

KatalogDialoge& katalogDialoge();
