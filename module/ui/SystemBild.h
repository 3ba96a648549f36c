#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

class CBauteilElementFHK;

// Picture files of the catalogue, for a CtavImageWnd. Each is empty when the catalogue has none.

/// Two makers may use the same picture name, so the table's own data set is searched first.
CString getBildPfad(const CMatTable* tabelle, const CString& name);
/// The logo of the data set that holds the table.
CString getHerstellerLogo(const CMatTable* tabelle);
/// The picture of a system plate or system set of a group, or else the maker's logo.
CString getSystemBild(const CMatTable* gruppe, MatRecord system);
CString getSystemBild(const CBauteilElementFHK& bauteil);
