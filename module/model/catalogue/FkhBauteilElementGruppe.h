#pragma once

#include "koravel/BauteilElementGruppe.h"
#include "ombrell/MatTypen.h"

/// A folder of the component table for surface-heating build-ups: the top one, below it one for each data set, and
/// below that one for each system group.
class CFkhBauteilElementGruppe : public CBauteilElementGruppe
{
public:
    CMatTable* katalogObjekt = nullptr; ///< The systems table or the system group that the folder stands for.
    bool datensatzEbene = false;
    CString quellName; ///< Only ever read from a project; without it the two fields above are not saved.

    CFkhBauteilElementGruppe();

    /// The top folder of the open project, or null.
    static CFkhBauteilElementGruppe* oberste();

    CString getStorageKey() const override { return "BauteilGruppeFKH"; }
    int getBildIndex() const override;
    bool isValidParent(const CProElement*) const override { return false; }
    /// Without a child, the user is asked for a system. Its element goes into the folder of that system.
    CProElement* insertChild(CProElement* child, int index = -1) override;
    void refreshState() override;
    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;
};
