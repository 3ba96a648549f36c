/*
 * Carries out what the user asks for on a room's grid: the context menu, the choice for the
 * current cell, the optimisation, and the dialogs for area shares and transition material. Each
 * command fetches the row afresh through aktuelleZeile or ElementAt, and a row that does not exist
 * ends it or falls back to the room. Changes to zones or circuits finish in zeigeAenderung, which
 * also reloads the page; the two material dialogs only mark the project as changed.
 */
#include "ui/pages/raum/PageRaumFHK.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/Optimierung.h"
#include "circuits/editing/RaumKontextMenue.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "koravel/views/HostDialoge.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/Flaechenanteile.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/RaumForm.h"
#include "ui/dialogs/UebergangsMaterial.h"
#include "ui/pages/PageProjektFHK.h"

namespace {

/// Plates counted in the drawing overrule those of the zones. False when the user keeps them.
bool verwirfPlattenAusCad(CElexFKHRaumbauteil& bauteil)
{
    // Without plates from the drawing there is nothing to lose, so the caller may go on unasked.
    if (!sindPlattenAusCad(bauteil.getArtikelSet()))
        return true;
    if (!askYesNo(
            "Über die Verlegefläche wurden bereits Platten aus CAD ermittelt.\nWollen Sie diese verwerfen und eine manuelle Angabe machen?"_tr,
            {}, false))
        return false;
    bauteil.resetArtikelSet();
    projektGeaendert();
    return true;
}

} // namespace

void CPageRaumFHK::OnGridRightClick(ZestorGridNotify& anfrage)
{
    // Stays empty for a click outside the rows. Otherwise the menu opens at the clicked row, but
    // in the current column.
    std::optional<QPoint> position;
    if (ElementAt(anfrage.nRow))
        position = m_grid.GetMenuPosition(m_grid.GetCurrentColumn(), anfrage.nRow);
    zeigeKontextmenue(anfrage.nRow, position);
}

bool CPageRaumFHK::pruefeSysteme()
{
    // Needs the current case and at least one surface: cooling systems with neither floor, wall
    // nor ceiling still count as none.
    const BauteilArten arten = CElexFKHProjekt::getBauteilArten();
    if ((m_bKuehlfall ? arten.kuehlen : arten.heizen) && (arten.boden || arten.wand || arten.decke))
        return true;
    if (askYesNo(m_bKuehlfall ? "Es sind keine geeigneten Kühlsysteme vorhanden.\nWollen Sie Systeme hinzufügen?"_tr
                              : "Es sind keine geeigneten Heizsysteme vorhanden.\nWollen Sie Systeme hinzufügen?"_tr)) {
        // The result stays false even when systems were added here, so the caller stops and the
        // menu has to be called again.
        CPageProjektFHK::zeigeAlsDialog();
        UpdatePage(false);
    }
    return false;
}

void CPageRaumFHK::zeigeKontextmenue(int nRow, std::optional<QPoint> position)
{
    if (!m_pRaum || !pruefeSysteme())
        return;
    // The component the menu refers to. With five rows, a click on row 7 takes the component of
    // the last row; with no rows it stays null and only the room is handed over. getZeilen has to
    // run first, because it refreshes the m_zeilen that is indexed here.
    CProElement* raumbauteil = nullptr;
    if (!getZeilen().empty())
        raumbauteil = (ElementAt(nRow) ? m_zeilen[nRow] : m_zeilen.back()).pRaumbauteil;

    // A new component is offered its zones at once.
    while (CProElement* neu = zeigeRaumKontextMenue(m_pRaum, raumbauteil, position, m_bKuehlfall)) {
        UpdatePage(false);
        // The article set of the component dates from before the new zone, so it is dropped.
        if (const auto* zone = elementCast<CKreisZone>(neu); zone && zone->getRaumbauteilDaten())
            zone->getRaumbauteilDaten()->resetArtikelSet();
        // Only a new component with an area brings the menu up again, now for that component.
        // Anything else ends the loop.
        const CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(neu);
        if (!daten || isNearlyZero(daten->getFlaeche()))
            break;
        raumbauteil = neu;
    }

    // Also reached when the menu added nothing. Both cases are distributed, the displayed one
    // last: in cooling, heating comes first.
    for (const bool kuehlfall : {!m_bKuehlfall, m_bKuehlfall})
        m_pRaumDaten->verteileLeistung(kuehlfall, Verteilung::NurMarkieren);
    updateProjektBaum();
    zeigeAenderung();
}

void CPageRaumFHK::OnAuswahl()
{
    // A current cell takes precedence over the temperature field. An open edit is closed before
    // the chooser works on the same cell.
    if (m_grid.HasCurrentCell()) {
        m_grid.EndEdit();
        oeffneZellauswahl(m_grid.GetCurrentRow(), m_grid.GetCurrentColumn());
    } else if (GetFocusId() == RaumForm::RaumTemperatur) {
        waehleRaumTemperatur();
    }
}

void CPageRaumFHK::waehleRaumTemperatur()
{
    const CString temperatur = waehleStandardwert(u'T');
    if (temperatur.isEmpty())
        return;
    // The text takes the same way as typed input: UpdatePage(true) reads it from the control, and
    // the focus moves on only if that succeeds.
    SetDlgItemText(RaumForm::RaumTemperatur, temperatur);
    if (UpdatePage(true))
        NextDlgCtrl();
}

bool CPageRaumFHK::hatKreiszonen() const
{
    // m_pRaumDaten is touched only once m_pRaum is known to be set.
    return m_pRaum && m_pRaumDaten->getAnzahlKreiszonen() > 0;
}

void CPageRaumFHK::OnOptimieren()
{
    // optimiereRaum writes the chosen mode back into this variable. If it is still Fragen
    // afterwards, nothing was chosen and no reload is needed.
    OptimierungsModus modus = OptimierungsModus::Fragen;
    optimiereRaum(m_pRaum, modus, m_bKuehlfall);
    // Once a mode is chosen, even a run that is broken off may have changed circuits.
    if (modus != OptimierungsModus::Fragen) {
        updateProjektBaum();
        zeigeAenderung();
    }
}

bool CPageRaumFHK::kannZuAnschlussGehen()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    return zeile && (zeile->istAnschluss || (zeile->zone && !zeile->istBlindflaeche()));
}

void CPageRaumFHK::OnGeheZuAnschluss()
{
    // A zone leads to the element it refers to, other rows to their own element; the module
    // follows the current case.
    if (const std::optional<RaumZeile> zeile = aktuelleZeile())
        zeigeElement(zeile->zone ? zeile->zone->getReferenz() : zeile->pElement, modulCode(m_bKuehlfall));
}

bool CPageRaumFHK::hatFlaechenanteile()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    if (!m_grid.HasCurrentCell() || !zeile || !zeile->system)
        return false;
    // Plates per circuit can be edited on component and zone rows, plates per room only on the
    // component: a zone row with PlattenJeRaum gives false.
    const int art = zeile->system->getVerlegeArt();
    return art == VerlegeArt::PlattenJeKreis || (zeile->bauteil && art == VerlegeArt::PlattenJeRaum);
}

void CPageRaumFHK::OnFlaechenanteile()
{
    constexpr double kOhneAbstand = -1;

    const std::optional<RaumZeile> zeile = aktuelleZeile();
    if (!zeile)
        return;
    bool geaendert = false;
    // A component keeps the shares in its own article set, a zone in its own material. For a zone,
    // plates counted in the drawing must go first; if the user keeps them, the dialog does not
    // open.
    if (CElexFKHRaumbauteil* bauteil = zeile->bauteil) {
        geaendert =
            editFlaechenanteile(zeile->system, bauteil->getArtikelSet(), kOhneAbstand, bauteil->getAnteilFlaeche());
    } else if (CKreisZone* zone = zeile->zone; zone && verwirfPlattenAusCad(*zone->getRaumbauteilDaten())) {
        geaendert = editFlaechenanteile(zeile->system, zone->getFlaechenanteilMaterial(),
                                        zone->getSystemDaten().verlegeabstand, zone->getAnteilFlaeche());
    }
    if (geaendert)
        projektGeaendert();
}

bool CPageRaumFHK::hatUebergangsmaterial()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    return m_grid.HasCurrentCell() && zeile && zeile->bauteil && zeile->system &&
           (zeile->system->getTabelle("Dehnfugenmaterial") || zeile->system->getTabelle("Tuermaterial"));
}

void CPageRaumFHK::OnUebergangsmaterial()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    if (!zeile || !zeile->bauteil)
        return;
    CElexFKHRaumbauteil& daten = *zeile->bauteil;
    // The drawing's crossings are kept per zone, the typed ones per component. Zones with 2, 0 and
    // 3 hand 5 to the dialog.
    int durchfuehrungenCad = 0;
    for (const CKreisZone* zone : daten.getZonen())
        durchfuehrungenCad += zone->dehnfugenDurchfuehrungenCad;

    CUebergangsMaterial dialog(daten.anzahlDehnfugenDurchfuehrungen, daten.anzahlTuerDurchfuehrungen,
                               daten.dehnfugenLaenge, daten.dehnfugenAusCad, durchfuehrungenCad,
                               daten.dehnfugenLaengeCad);
    if (dialog.DoModal() != IDOK)
        return;
    // Only OK gets here. The two values from the drawing were handed in for the dialog alone and
    // are not written back.
    daten.anzahlDehnfugenDurchfuehrungen = dialog.m_nDehnfugen;
    daten.anzahlTuerDurchfuehrungen = dialog.m_nTueren;
    daten.dehnfugenLaenge = dialog.m_dDehnfugenLaenge;
    daten.dehnfugenAusCad = dialog.m_bAusCad;
    projektGeaendert();
}
