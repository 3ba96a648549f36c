#pragma once

#include "koravel/BaustoffElementGruppe.h"

/// The folder of the material table that holds the makers' materials.
class CFkhBaustoffElementGruppe : public CBaustoffElementGruppe
{
public:
    CMatTable* datensatz = nullptr;
    CString quellName;
    bool hatQuelle = false; ///< Made by the module or read with a source. Any other group is not saved.

    CFkhBaustoffElementGruppe();

    CString getStorageKey() const override { return "BauTabFKH"; }
    int getBildIndex() const override;
    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;
};
