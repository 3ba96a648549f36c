/*
 * Links the room page with the drawing. cadBefehle pairs handlers with the conditions under which
 * they are offered, and the handlers pass the marked rows, the current row or the whole room on to
 * the exchange functions. Whatever may have changed the model or the drawing ends in
 * zeigeAenderung, while a cancelled or failed step returns before it.
 */
#include "ui/pages/raum/PageRaumFHK.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/Optimierung.h"
#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/commands/FhkAcadUtil.h"
#include "exchange/metadata/Etiketten.h"
#include "exchange/sync/AltesCadUpdate.h"
#include "exchange/sync/CadSyncMenue.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"
#include "ui/VerteilerZeichnen.h"

MessageMap CPageRaumFHK::cadBefehle()
{
    using Page = CPageRaumFHK;
    // Both measuring commands share one handler. Each is available only while getMassBefehl names
    // it, so the current column decides. The command number is captured by value because the
    // condition is evaluated after this function has returned.
    const auto massBefehl = [this](int befehl) {
        return onCommand(befehl, &Page::OnMassAusCad, [this, befehl] { return getMassBefehl() == befehl; });
    };
    return {
        onCommand({Befehl::KreiseZeichnen, Befehl::Zeichnen}, &Page::OnKreiseZeichnen, &Page::kannKreiseZeichnen),
        onCommand(Befehl::KreiseHolen, &Page::OnKreiseHolen, &isCadAktiv),
        onCommand(Befehl::VerteilerZeichnen, &Page::OnVerteilerZeichnen, &Page::kannVerteilerZeichnen),
        onCommand(Befehl::Beschriften, &Page::OnBeschriften, &isCadAktiv),
        onCommand(Befehl::InCadLoeschen, &Page::OnCadElementeLoeschen, &Page::OnUpdateCadElementeLoeschen),
        massBefehl(Befehl::LaengeAusCad),
        massBefehl(Befehl::FlaecheAusCad),
        cadZeichenBefehle(),
        cadAbgleichBefehl({}, &Page::OnAlterCadAbgleich),
    };
}

bool CPageRaumFHK::kannKreiseZeichnen()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    return isCadAktiv() && zeile && !zeile->istAnschluss;
}

void CPageRaumFHK::OnKreiseZeichnen()
{
    // Without success in the drawing the circuits are not optimised either.
    if (!CFhkAcadUtil::kreiseZeichnen(getMarkierteElemente()))
        return;
    // The mode is fixed here, whereas OnOptimieren starts with Fragen.
    OptimierungsModus modus = OptimierungsModus::Verlegeabstand;
    optimiereRaum(m_pRaum, modus, m_bKuehlfall);
    zeigeAenderung();
}

void CPageRaumFHK::OnKreiseHolen()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    // Takes the current row's element if it lies below the room, otherwise the whole room. On an
    // unbound page both are missing, and nothing is fetched.
    CProElement* ziel = zeile && zeile->pElement->isBelow(m_pRaum) ? zeile->pElement : m_pRaum;
    if (ziel && CFhkAcadUtil::kreiseHolen(ziel))
        zeigeAenderung();
}

bool CPageRaumFHK::kannVerteilerZeichnen()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    return isCadAktiv() && zeile && zeile->anschluss;
}

void CPageRaumFHK::OnVerteilerZeichnen()
{
    // The distributor is found by going up from the connection to its parent of that type.
    if (const std::optional<RaumZeile> zeile = aktuelleZeile(); zeile && zeile->anschluss)
        verteilerZeichnen(CElexVerteiler::von(zeile->anschluss->getParentOfType(ElementTyp::Verteiler)));
}

void CPageRaumFHK::OnBeschriften()
{
    // In the heading the user means the room, which has no label.
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    if (!zeile || GetFocusId() == kElementNumberControl || GetFocusId() == kElementNameControl)
        return;
    // A zone row labels just that zone; the other rows let the user choose among the zones.
    if (zeile->zone)
        zeile->zone->etikettInCad();
    else
        kreiszonenWaehlenUndBeschriften();
}

bool CPageRaumFHK::OnUpdateCadElementeLoeschen()
{
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    return isCadAktiv() && m_grid.HasCurrentCell() && zeile && (zeile->zone || zeile->bauteil);
}

void CPageRaumFHK::OnCadElementeLoeschen()
{
    if (CFhkAcadUtil::cadElementeLoeschen(getMarkierteElemente()))
        zeigeAenderung();
}

int CPageRaumFHK::getMassBefehl() const
{
    if (!isCadAktiv() || !m_grid.HasCurrentCell())
        return 0;
    // Both side columns share the length command, and 0 matches no command. In the area column
    // only FlaecheAusCad is therefore available.
    const int spalte = m_grid.GetCurrentColumn();
    if (spalte == RaumSpalte::ErsteSeite || spalte == RaumSpalte::ZweiteSeite)
        return Befehl::LaengeAusCad;
    return spalte == RaumSpalte::Flaeche ? Befehl::FlaecheAusCad : 0;
}

void CPageRaumFHK::OnMassAusCad()
{
    // An open edit is finished before the row is read and a new value is set in the same cell.
    m_grid.EndEdit();
    const std::optional<RaumZeile> zeile = aktuelleZeile();
    if (!zeile)
        return;
    const Spalte<RaumZeile>& spalte = raumSpalten()[m_grid.GetCurrentColumn()];
    const auto greifeAb = getMassBefehl() == Befehl::FlaecheAusCad ? &cadFlaecheAbgreifen : &cadLaengeAbgreifen;
    double mass = 0;
    // The cell is checked before the drawing is asked, so that nobody measures for a cell that
    // takes no value.
    if (spalte.zeige(*zeile).zustand != Zelle::Zustand::Editierbar || !greifeAb(mass))
        return;
    // The column's setter takes text, so a measured value goes through the same conversion as a
    // typed one. Only an accepted value leads to a reload.
    CHtZahlText text;
    text.setZahl(mass);
    if (spalte.setze(*zeile, text.getText()))
        zeigeAenderung();
}

void CPageRaumFHK::OnAlterCadAbgleich()
{
    if (!m_pRaum)
        return;
    // Without a current cell there is no first row, and the update covers the whole room.
    const std::optional<RaumZeile> erste =
        m_grid.HasCurrentCell() ? zeileAn(m_grid.GetSelectedRows().first) : std::nullopt;
    unsigned flags = 0;
    if (!zeigeCadSyncMenue(flags))
        return;

    if (erste) {
        const std::vector<CProElement*> elemente = getElementeFuerAbgleich(*erste);
        // The distributors are updated from the same elements as the component, so the two stay
        // matched in extent.
        aktualisiereInCad({{CElexFKHRaumbauteil::von(erste->pRaumbauteil), elemente}}, m_bKuehlfall, flags);
        aktualisiereVerteilerInCad(elemente);
    } else {
        aktualisiereRaumbauteileInCad(*m_pRaum, m_bKuehlfall, flags);
        aktualisiereVerteilerInCad(m_pRaum->descendants(ElementTyp::KreisZone));
    }
    zeigeAenderung();
}

std::vector<CProElement*> CPageRaumFHK::getElementeFuerAbgleich(const RaumZeile& erste)
{
    CProElement* raumbauteil = erste.pRaumbauteil;
    // A row without a zone stands for its whole component, so all its children are exchanged.
    if (!erste.zone)
        return raumbauteil->children();
    // The exchange is for one component, so marked elements of others drop out; the nested
    // components are added even if unmarked. With zones A and B marked in the floor and C in the
    // wall, a first row in the floor gives A, B and the floor's nested components.
    std::vector<CProElement*> elemente = getMarkierteElemente();
    std::erase_if(elemente, [raumbauteil](const CProElement* element) { return !element->isChildOf(raumbauteil); });
    for (CProElement* oeffnung : raumbauteil->children(ElementTyp::Raumbauteil))
        elemente.push_back(oeffnung);
    return elemente;
}
