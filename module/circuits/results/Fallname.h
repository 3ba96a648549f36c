#pragma once

#include "pendrix/Translation.h"

inline CString getFallName(bool kuehlfall)
{
    return kuehlfall ? "Kühlfall"_tr : "Heizfall"_tr;
}

/// The notice for a room in which the case is switched off.
inline CString getDeaktiviertText(bool kuehlfall)
{
    return kuehlfall ? "Flächenkühlung ist in diesem Raum deaktiviert."_tr
                     : "Flächenheizung ist in diesem Raum deaktiviert."_tr;
}
