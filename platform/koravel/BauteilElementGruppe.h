#pragma once

#include "koravel/ProElement.h"

/// A folder of the component table.
class CBauteilElementGruppe : public CProElement
{
public:
    CBauteilElementGruppe();

    /// A component's designation is unique in the whole table, not only in its group.
    void initChild(CProElement* child) override;
};
