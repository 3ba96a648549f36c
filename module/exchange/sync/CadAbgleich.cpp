/*
 * Leads the synchronisation from the options menu to the refreshed views. For a drawing, one
 * request brings the answer, which is compared with the project and then taken over object by
 * object; after that the loads are shared out, the project is calculated and the results are
 * written back. A closed menu, a missing answer or a refusal ends the run before anything is taken
 * over. A BIM model gets its metadata written and nothing is read from it here.
 */
#include "exchange/sync/CadAbgleich.h"

#include "circuits/editing/Optimierung.h"
#include "drumvik/Cad.h"
#include "exchange/sync/AbgleichAnfrage.h"
#include "exchange/sync/AbgleichVergleich.h"
#include "exchange/sync/CadSyncMenue.h"
#include "exchange/sync/GebaeudeUebernahme.h"
#include "exchange/sync/KreisZonenUebernahme.h"
#include "exchange/sync/Rueckschreiben.h"
#include "exchange/sync/VerlegeflaechenUebernahme.h"
#include "framework/WaitCursor.h"
#include "koravel/Berechnung.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "pendrix/User.h"

namespace {

// Counts different messages: of 25, the first 20 are shown, followed by an ellipsis.
constexpr int kHoechsteMeldungszahl = 20;

std::unique_ptr<CNode> frageZeichnungAb()
{
    // Ends with this function, before the comparison may put its question to the user.
    const CWaitCursor warten;
    return cadAufrufen("getFullFhkNet", *cadAbgleichAnfrageErstellen());
}

void uebernehme(const CNode& antwort, QStringList& cadMeldungen)
{
    antwort.OutputDebugStringW();
    // Gathered before the loop, so that the first room already knows the keys of those that come
    // later.
    const QSet<CString> raeume = cadRaumKeys(antwort);
    // One object serves the whole answer, as it carries the connections made so far from one zone
    // to the next.
    CKreisZonenUebernahme zonen;
    // The order of the answer is kept. A new zone finds its laying area by key, so the area has to
    // come before it.
    for (const auto& objekt : antwort.GetChildren()) {
        const CString& art = objekt->GetName();
        if (art == u"room")
            cadRaumUebernehmen(*objekt, raeume);
        else if (art == u"manifold")
            cadVerteilerUebernehmen(*objekt);
        else if (art == u"isoArea")
            cadVerlegeflaecheUebernehmen(*objekt, cadMeldungen);
        else if (art == u"pipeArea")
            zonen.cadKreisZoneUebernehmen(*objekt);
    }
    getAktProjekt()->setModified();
}

void zeigeMeldungen(QStringList meldungen)
{
    // Done before counting, so that a repeated message does not use up the limit.
    meldungen.removeDuplicates();
    if (meldungen.size() > kHoechsteMeldungszahl)
        meldungen = meldungen.first(kHoechsteMeldungszahl) << "…";
    if (!meldungen.isEmpty())
        showMessage(meldungen.join(u'\n'), MessageKind::Warning);
}

void cadAbgleichVoll()
{
    if (!cadAbgleichOptionen())
        return;
    const CCadScope cad;
    const std::unique_ptr<CNode> antwort = frageZeichnungAb();
    if (!antwort || !cadAbgleichVergleichen(*antwort))
        return;

    // Filled during the takeover and shown last, when the wait cursor is gone and the views are up
    // to date.
    QStringList cadMeldungen;
    {
        const CWaitCursor warten;
        uebernehme(*antwort, cadMeldungen);
        optimiereAlleRaeume(getAktProjekt()->getGebaeude(), OptimierungsModus::Spreizung, isKuehlfallAktuell());
        // Sharing the loads out only marks the circuits, and the manifolds' sums and valve settings follow from all of
        // them: without a full run the drawing would show the results of the one before.
        berechneProjekt();
        cadErgebnisseSchreiben();
    }
    updateAllViews();
    updateProjektBaum();
    zeigeMeldungen(cadMeldungen);
}

} // namespace

void cadAbgleich()
{
    if (cadIstBimModell())
        cadMetadatenSchreiben();
    else
        cadAbgleichVoll();
}
