#pragma once

// A cell's tooltip, followed by a line on the key that works there.

#include "pendrix/Translation.h"

inline CString mitAuswahl(const CString& tipp)
{
    return tipp + u'\n' + "(Auswahl mit F8)"_tr;
}

inline CString mitMassAusCad(const CString& tipp)
{
    return tipp + u'\n' + "(Mass aus CAD abgreifen mit F9)"_tr;
}

inline CString mitFlaecheAusCad(const CString& tipp)
{
    return tipp + u'\n' + "(Fläche aus CAD abgreifen mit F9)"_tr;
}
