#pragma once

#include "pendrix/Text.h"

#include <map>

/// Quantities by the catalogue key of the article, or by the text of an entry that has none.
using Quantities = std::map<CString, double>;

/// What the host's material list holds now, rounded to three decimals: in all groups, or in those with a sub-title;
/// at all locations, or at the element with an id.
Quantities listedMaterial(const CString& subTitle = {}, int locationId = 0);

/// The same after making the list of the open project afresh.
Quantities makeMaterialList(const CString& subTitle = {});

/// Build-ups, manifolds and controls store their default articles when they are first asked, by a page too. This asks
/// them all, for tests that compare the project's file before and after.
void takeDefaultArticles();
