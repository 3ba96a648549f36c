#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

/// A catalogue article with the text it had when it was chosen.
struct CHtArtikelRef
{
    MatRecord record = 0;
    CString text;
};
