#include "ui/VerteilerZeichnen.h"

#include "koravel/CadKeys.h"
#include "model/ElexVerteiler.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Translation.h"

void verteilerZeichnen(CElexVerteiler* verteiler)
{
    if (!verteiler)
        return;
    if (!hatCADElement(verteiler->owner)) {
        verteiler->inCadZeichnen(true);
        return;
    }
    const CDynContextMenu menue("|CMD|<O1|Verteiler nur aktualisieren><O2|Verteiler neu einzeichnen >"_tr);
    if (const CString wahl = menue.getCommandFromContextMenu(); !wahl.isEmpty())
        verteiler->inCadZeichnen(wahl != "O1");
}
