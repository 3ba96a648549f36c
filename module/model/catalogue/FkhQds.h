#pragma once

#include "ombrell/MatTypen.h"

#include <vector>

/// One loaded system data set.
struct CFkhQds
{
    CMatTable* tabelle = nullptr; ///< "FBHSysteme", or else "FBHSystemGruppen"; never null.
};

/// The body of `CHtExtensionModule::LoadSystemCatalogue`: finds the installed system data sets, once unless forced.
void ladeSystemDatensaetze(bool force);

/// The loaded system data sets in load order; loads them on first use.
const std::vector<CFkhQds>& getSystemDatensaetze();
