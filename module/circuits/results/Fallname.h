#pragma once

#include "pendrix/Translation.h"

inline CString getFallName(bool kuehlfall)
{
    return kuehlfall ? "Kühlfall"_tr : "Heizfall"_tr;
}
