#pragma once

#include "koravel/ProElement.h"
#include "ombrell/MatTypen.h"

/// A folder of the material table.
class CBaustoffElementGruppe : public CProElement
{
public:
    CBaustoffElementGruppe();

    /// Adds a material for each record of the table "Baustoffe" of that data set which the group does not hold yet,
    /// and lets the project's components find theirs.
    void setDatensatz(const CMatTable* datensatz);
};
