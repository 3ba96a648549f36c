/*
 * Keeps a list of the systems tables found in the installed data sets, tagged with the catalogue
 * revision it was built for. Every access goes through ladeSystemDatensaetze, which rebuilds the
 * list when the revision has moved on.
 */
#include "model/catalogue/FkhQds.h"

#include "framework/WaitCursor.h"
#include "ombrell/DatensatzManager.h"
#include "ombrell/Katalog.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <optional>

namespace {

constexpr auto kKategorie = "FLH";

std::vector<CFkhQds> g_datensaetze;
// Empty until the first load, so the first comparison fails whatever the revision is.
std::optional<int> g_geladeneRevision;

CMatTable* oeffneSystemTabelle(const CString& ordner)
{
    const CMatScope scope;
    if (matSelectDataSetByName(ordner) != kMatOk)
        return nullptr;
    CMatTable* systeme = matTable(matCurrentDataSet(), "FBHSysteme");
    return systeme ? systeme : matTable(matCurrentDataSet(), "FBHSystemGruppen");
}

std::vector<CFkhQds> findeSystemDatensaetze()
{
    const CWaitCursor warten;
    std::vector<CFkhQds> datensaetze;
    const CDatensatzManager& manager = *CDatensatzManager::getInstance();
    for (const CString& datensatz : manager.getDatensaetze(kKategorie)) {
        // A data set with neither table is skipped, which keeps `tabelle` from being null.
        if (CMatTable* tabelle = oeffneSystemTabelle(manager.getDatensatzPfad(datensatz, kKategorie)))
            datensaetze.push_back({tabelle});
    }
    return datensaetze;
}

} // namespace

void ladeSystemDatensaetze(bool force)
{
    if (!force && g_geladeneRevision == matRevision())
        return;
    // Noted before the message below, so that a call made while it is shown does not search again
    // for the same revision.
    g_geladeneRevision = matRevision();

    g_datensaetze = findeSystemDatensaetze();

    if (const QStringList fehler = matTakeLoadErrors(); !fehler.isEmpty())
        showMessage("Der Katalog konnte nicht vollständig gelesen werden."_tr + "\n\n" + fehler.join('\n'),
                    MessageKind::Warning);
}

// A reload replaces the entries behind the reference; do not hold on to one across another call.
const std::vector<CFkhQds>& getSystemDatensaetze()
{
    ladeSystemDatensaetze(false);
    return g_datensaetze;
}

CMatTable* findSystemTabelle(const CString& kuerzel)
{
    for (const CFkhQds& datensatz : getSystemDatensaetze()) {
        if (matGetDataSetKuerzel(datensatz.tabelle) == kuerzel)
            return datensatz.tabelle;
    }
    return nullptr;
}
