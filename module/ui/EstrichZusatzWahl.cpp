#include "ui/EstrichZusatzWahl.h"

#include "koravel/HtProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Translation.h"
#include "ui/pages/FhkPage.h"

bool waehleEstrichZusatzmittel(CBauteilElementFHK& bauteil, const CString& tabelle, const CString& ohneZusatz)
{
    if (!bauteil.getTabelle(tabelle))
        return false;

    CMatArtikelListe& zusatz = bauteil.getEstrichZusatzmittel();
    if (matEditListDialog(zusatz, bauteil.datensatz, tabelle, "Wählen Sie das Estrichzusatzmittel"_tr, ohneZusatz)) {
        if (zusatz.m_quellSatz)
            registerProjektDatensatz(matGetDataSetKey(zusatz.m_quellSatz));
        projektGeaendert();
    }
    return true;
}
