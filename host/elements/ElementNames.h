#pragma once

#include "pendrix/Text.h"

class CProElement;

/// "Raum", "Verteiler" and so on.
CString elementTypeName(int type);
/// The element as the tree names it: designation and name.
CString elementLabel(const CProElement& element);
/// The labels from the top of the tree down to the element; the project itself is left out.
CString elementPath(const CProElement& element, const CString& separator);

/// Whether the tree shows the element's children in its place.
bool isHiddenInTree(const CProElement& element);
/// The element above this one as the tree shows it; null for the project, the plant and the component table.
CProElement* parentInTree(const CProElement& element);
/// The element itself or, when the tree hides it, the one that stands for it; the project when there is none.
CProElement& shownInTree(CProElement* element);
