// New and deleted rooms, and what acts on the whole storey or flat.

#include "ui/pages/geschoss/PageGeschossFHK.h"

#include "circuits/editing/Optimierung.h"
#include "circuits/editing/ZonenHinzufuegen.h"
#include "exchange/sync/AltesCadUpdate.h"
#include "exchange/sync/CadSyncMenue.h"
#include "frame/ElementTyp.h"
#include "koravel/ElementBefehle.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "koravel/views/HinweisDlg.h"
#include "koravel/views/HostDialoge.h"
#include "model/ElexFKHRaum.h"
#include "resources/forms/GeschossForm.h"
#include "ui/pages/geschoss/Schnellauslegung.h"

#include <algorithm>

namespace {

bool wirdAnderswoVerwendet(const RaumHlpStruct& zeile)
{
    return !zeile.pRaumDaten->isLastUnbekannt(false) || !zeile.pRaumDaten->isLastUnbekannt(true) ||
           zeile.pRaum->findNextElement(ElementTyp::Fremdmodul);
}

CString schnellauslegungsHinweis()
{
    return "Hinweis: Wenn Sie im Schnellauslegemodus Daten verändern,\n"
           "können folgende bereits gemachte Eingaben überschrieben oder gelöscht werden:\n\n\n"
           "- Detaillierte Verteiler- und/oder Strangzuordnungen\n"
           "- Detaillierte Flächenaufteilung der Kreisflächen\n"
           "- Erfasste Blindflächen\n"
           "- Zuordnung zu bereits eingezeichneten Kreisen\n"
           "- Vorhandene Raummaße oder Fußbodenmaße\n"
           "  ->Dadurch Veränderung von evtl. vorhandener Heizlastberechnung"_tr;
}

} // namespace

void CPageGeschossFHK::OnGridRightClick(ZestorGridNotify& anfrage)
{
    if (!m_pElement || istGeschossMitWohnungen())
        return;
    if (!istSchnellauslegung()) {
        GetDlgItem(GeschossForm::Schnellauslegung).SetCheck(true);
        OnSchnellauslegung();
    }
    anfrage.bOk = istSchnellauslegung() && pruefeSysteme(true, m_bKuehlfall);
    if (anfrage.bOk)
        OnRaumHinzufuegen();
}

void CPageGeschossFHK::OnRaumHinzufuegen()
{
    Raum* raum = erzeugeRaum(m_pElement);
    if (!raum)
        return;
    fuegeRaumbauteilHinzu("RB-FB", raum, m_bKuehlfall);
    RaumHlpStruct zeile(*raum);
    schnellAuslegen(zeile, m_bKuehlfall);
    UpdatePage(false);

    // The user goes on by typing the room's name.
    const auto platz = std::ranges::find(m_zeilen, raum, &RaumHlpStruct::pRaum) - m_zeilen.begin();
    GetDlgItem(kGridControl).SetFocus();
    m_grid.MoveToCell(GeschossSpalte::Name, static_cast<int>(platz));
}

void CPageGeschossFHK::OnGridDeleteRows(ZestorGridNotify& anfrage)
{
    const int erste = anfrage.nRow;
    const int letzte = erste + anfrage.nCol - 1;
    if (!zeileAn(erste) || !zeileAn(letzte))
        return;

    bool behalten = false;
    for (int row = letzte; row >= erste; --row) {
        if (wirdAnderswoVerwendet(m_zeilen[row])) {
            behalten = true;
        } else {
            destroyElement(m_zeilen[row].pRaum);
            projektGeaendert();
        }
    }
    updateProjektBaum();
    UpdatePage(false);
    if (behalten)
        showMessage("Mindestens ein Raum konnte aus dieser Tabelle nicht entfernt werden,\n"
                    "da er in anderen Berechnungsmodulen noch verwendet wird\n"
                    "oder bereits manuell verändert wurde."_tr);
}

void CPageGeschossFHK::alleNeuAuslegen()
{
    if (!istSchnellauslegung())
        return showMessage("Bitte aktivieren Sie zum Neuauslegen zunächst die Schnellauslegung"_tr);
    if (m_zeilen.empty())
        return showMessage("Keine Räume zum Auslegen vorhanden"_tr);

    const int raeume = static_cast<int>(m_zeilen.size());
    const int ausgelegt = alleSchnellAuslegen(m_zeilen, m_bKuehlfall);
    updateAllViews();
    UpdatePage(false);
    meldeAuslegung(ausgelegt, raeume - ausgelegt);
}

void CPageGeschossFHK::OnSchnellauslegung()
{
    if (!UpdatePage(true))
        return;
    if (istSchnellauslegung())
        CHtHinweisDlg::zeigeHinweis(schnellauslegungsHinweis());
    UpdatePage(false);
}

void CPageGeschossFHK::OnElementDialog()
{
    if (!UpdatePage(true) || !bearbeiteElement(m_pElement))
        return;
    updateAllViews();
    UpdatePage(false);
}

void CPageGeschossFHK::OnOptimieren()
{
    CProElement* element = m_pElement;
    optimiereAlleRaeume(element, OptimierungsModus::Fragen, m_bKuehlfall);
    erneuereKreisErgebnisse(*element);
    if (getAktElement() != element)
        zeigeElement(element, modulCode(m_bKuehlfall));
    updateProjektBaum();
    updateAllViews();
    UpdatePage(false);
}

void CPageGeschossFHK::OnAlterCadAbgleich()
{
    unsigned flags = 0;
    if (!m_pElement || !zeigeCadSyncMenue(flags))
        return;
    aktualisiereRaumbauteileInCad(*m_pElement, m_bKuehlfall, flags);
    aktualisiereVerteilerInCad(m_pElement->descendants(ElementTyp::KreisZone));
    projektGeaendert();
    UpdatePage(false);
}
