#pragma once

#include "koravel/ProElement.h"

/// A flat. It is hidden while the project counts none.
class Wohnung : public CProElement
{
public:
    Wohnung();
};
