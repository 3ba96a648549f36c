#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <vector>

/// One loaded system data set.
struct CFkhQds
{
    CMatTable* tabelle = nullptr; ///< "FBHSysteme", or else "FBHSystemGruppen"; never null.
};

/// The body of `CHtExtensionModule::LoadSystemCatalogue`: finds the installed system data sets and reports damaged
/// files. Unless forced, it does so only once for each reading of the catalogue.
void ladeSystemDatensaetze(bool force);

/// The loaded system data sets in load order; loads them on first use.
const std::vector<CFkhQds>& getSystemDatensaetze();

/// The systems table of the data set with exactly that short code, or null.
CMatTable* findSystemTabelle(const CString& kuerzel);
