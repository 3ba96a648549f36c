#pragma once

// The groups by which the site lists' legend and the total balance sum up the areas of zones.

#include "pendrix/Text.h"

#include <map>

class CKreisZone;

/// Areas in m² by the text that names them.
using FlaechenGruppe = std::map<CString, double>;

/// A code and what it stands for.
CString gruppenSchluessel(const CString& kuerzel, const CString& bedeutung);

/// Adds the zone's area under its build-up, if it has one.
void addNachSystem(FlaechenGruppe& gruppe, const CKreisZone& zone);
/// Adds the zone's area under its pattern, if that is a meander or a spiral.
void addNachVerlegemuster(FlaechenGruppe& gruppe, const CKreisZone& zone);
/// What lies behind the zone's surface; empty without a build-up.
CString nachbarTextVon(const CKreisZone& zone);
