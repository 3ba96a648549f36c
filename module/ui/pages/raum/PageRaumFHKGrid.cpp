/*
 * Fills the room's grid and answers its notifications. getZeilen keeps the row list and rebuilds
 * it when the project tree has changed; zeileAn turns an entry into a RaumZeile, with which the
 * column definitions show, choose and explain a cell. Selection, results and deletion go through
 * the same list, so a row number means the same everywhere. Switching a view option sets up the
 * columns again and discards the list, since the options also decide which rows exist.
 */
#include "ui/pages/raum/PageRaumFHK.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/results/Ergebnisse.h"
#include "circuits/results/RaumErgebnis.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/ZonenFragen.h"
#include "drumvik/Cad.h"
#include "exchange/commands/FhkAcadUtil.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Translation.h"
#include "resources/forms/RaumForm.h"
#include "ui/pages/raum/RaumTipps.h"

#include <algorithm>

namespace {

constexpr auto kLayoutName = "RbFhkV06";
constexpr int kBreiteMitLage = 10;

/// What goes when rows are deleted.
struct Loeschliste
{
    // Holds each zone once, as one can come in through its own row, its connection and its
    // component.
    ZonenListe zonen;
    std::vector<CProElement*> raumbauteile;

    void nimmAuf(const ZonenListe& weitere)
    {
        for (CKreisZone* zone : weitere)
            if (std::ranges::count(zonen, zone) == 0)
                zonen.push_back(zone);
    }

    bool istLeer() const { return zonen.empty() && raumbauteile.empty(); }

    bool hatCadElemente() const
    {
        // An object or a label in the drawing is enough; either would be left behind without its
        // element.
        const auto istGezeichnet = [](const CProElement* element) {
            return hatCADElement(element, CadSlot::Objekt) || hatCADElement(element, CadSlot::Etikett);
        };
        return std::ranges::any_of(zonen, istGezeichnet) || std::ranges::any_of(raumbauteile, istGezeichnet);
    }

    /// False when the user cancelled.
    bool loesche() const
    {
        // The question about the drawing comes only if something is drawn. Otherwise the answer is
        // Nein and just the model is changed.
        const int inCad = hatCadElemente() ? frageKreiszoneLoeschen() : CadLoeschen::Nein;
        if (inCad == CadLoeschen::Abbrechen)
            return false;
        // Open only when the drawing is to be changed as well, and then until the function
        // returns, so that zones and components are deleted within one scope.
        std::optional<CCadScope> cad;
        if (inCad == CadLoeschen::Ja)
            cad.emplace();
        // Zones go while their components still exist. A cancellation here leaves the components
        // untouched.
        if (!loescheKreiszonen(zonen, Mitloeschen::Fragen, cad ? Mitloeschen::Ja : Mitloeschen::Nein))
            return false;
        for (CProElement* raumbauteil : raumbauteile) {
            // The drawing is cleared first, because that still needs the element.
            if (cad)
                CFhkAcadUtil::verlegeflaecheInCadLoeschen(raumbauteil);
            destroyElement(raumbauteil);
        }
        return true;
    }
};

} // namespace

const std::vector<sFoundElement>& CPageRaumFHK::getZeilen()
{
    // An empty m_zeilenStand differs from every number, so a reset forces a rebuild. Rows built at
    // state 41 are kept until the tree reports 42, and 42 is then remembered. A rebuild replaces
    // the entries, so references to single rows must not be held across it.
    if (!m_pRaum) {
        m_zeilen.clear();
    } else if (const std::uint64_t stand = getAktProjekt()->getBaumStand(); m_zeilenStand != stand) {
        m_zeilen =
            sammleRaumZeilen(*m_pRaum, CElexFKHProjekt::aktuell()->m_nurVerwendeteRaumbauteile, m_bDetailAnbindungen);
        m_zeilenStand = stand;
    }
    return m_zeilen;
}

std::optional<RaumZeile> CPageRaumFHK::zeileAn(int nRow)
{
    // ElementAt brings the list up to date and checks the range; only after that may m_zeilen be
    // indexed directly.
    if (!ElementAt(nRow))
        return std::nullopt;
    return RaumZeile(m_zeilen[nRow], *this);
}

CProElement* CPageRaumFHK::ElementAt(int nRow)
{
    // Row -1 and rows past the end give null. The range check runs before the access and refreshes
    // the list on the way.
    return nRow >= 0 && nRow < std::ssize(getZeilen()) ? m_zeilen[nRow].pElement : nullptr;
}

std::vector<CProElement*> CPageRaumFHK::getMarkierteElemente()
{
    std::vector<CProElement*> elemente;
    const RowRange markiert = m_grid.GetSelectedRows();
    // Both ends belong to the range: rows 2 to 4 are three rows.
    for (int row = markiert.first; row <= markiert.last; ++row) {
        // A circuit that runs through two components is listed under both.
        if (CProElement* element = ElementAt(row); element && std::ranges::count(elemente, element) == 0)
            elemente.push_back(element);
    }
    return elemente;
}

ZonenListe CPageRaumFHK::getMarkierteZonen()
{
    ZonenListe zonen;
    // A single marked row gives an empty list. Components and connections among the marked rows
    // are skipped, and getMarkierteElemente has already removed duplicates.
    if (sindMehrereZeilenMarkiert())
        for (CProElement* element : getMarkierteElemente())
            if (auto* zone = elementCast<CKreisZone>(element))
                zonen.push_back(zone);
    return zonen;
}

QPoint CPageRaumFHK::getMenuePosition() const
{
    return m_grid.GetMenuPosition(m_grid.GetCurrentColumn(), m_grid.GetCurrentRow());
}

void CPageRaumFHK::OnSelectElement(const CHtElementRef& ref)
{
    const std::vector<sFoundElement>& zeilen = getZeilen();
    // An element that is listed twice selects its first row; one that is not listed leaves the
    // selection alone.
    const auto zeile = std::ranges::find(zeilen, findElementById(ref.elementId), &sFoundElement::pElement);
    if (zeile != zeilen.end())
        m_grid.SelectRow(static_cast<int>(zeile - zeilen.begin()));
}

CProElement* CPageRaumFHK::OnGetCurrentElement()
{
    // Without a usable row the room itself counts as the current element.
    CProElement* element = m_grid.HasCurrentCell() ? ElementAt(m_grid.GetCurrentRow()) : nullptr;
    return element ? element : m_pRaum;
}

void CPageRaumFHK::richteSpaltenEin()
{
    // A copy, so that titles, widths and hidden flags for this view do not alter the column
    // definitions.
    std::vector<Spalte<RaumZeile>> spalten(raumSpalten().begin(), raumSpalten().end());
    if (m_bDetailAnbindungen) {
        spalten[RaumSpalte::System].titel = "System\nLage";
        spalten[RaumSpalte::System].breite = kBreiteMitLage;
    }
    // The detailed view hides the number column even if the user has switched it on.
    if (m_bDetailAnbindungen || !m_bRaumNummer)
        spalten[RaumSpalte::Nummer].flags |= GridFlag::Hidden;
    for (int ergebnis = 0; ergebnis < RaumSpalte::AnzahlErgebnisse; ++ergebnis)
        if (!m_bErgebnisspalte[ergebnis])
            spalten[RaumSpalte::ErstesErgebnis + ergebnis].flags |= GridFlag::Hidden;

    ::richteSpaltenEin(m_grid, spalten);
    // A spread is typed; its dialog for several circuits comes by double click or key.
    m_grid.ClearCellFlags(RaumSpalte::Spreizung, -1, GridFlag::Chooser);
    m_grid.SetLayoutName(kLayoutName);
    // The view options shape the rows but do not count in the tree's state, so the list has to be
    // discarded by hand.
    m_zeilenStand.reset();
}

void CPageRaumFHK::OnAnsichtsoptionen()
{
    // Each key points to the switch it controls, so that ticking and toggling can run over the
    // same list.
    std::vector<std::pair<CString, bool*>> optionen{{"O1", &CElexFKHProjekt::aktuell()->m_nurVerwendeteRaumbauteile},
                                                    {"O2", &m_bDetailAnbindungen},
                                                    {"E6", &m_bRaumNummer}};
    // The number in the key is the index of the result column: E2 switches m_bErgebnisspalte[2].
    // The entries of the menu text have to keep that order.
    for (int ergebnis = 0; ergebnis < RaumSpalte::AnzahlErgebnisse; ++ergebnis)
        optionen.emplace_back("E" + CString::number(ergebnis), &m_bErgebnisspalte[ergebnis]);

    CDynContextMenu menue(
        "|CMD|<O1|Nur verwendete Raumbauteile anzeigen><O2|Detaillierte Kreisanbindungen anzeigen><SEPARATOR><E0|Ergebnisspalte: Druckverlust><E1|Ergebnisspalte: Rohrlänge><E2|Ergebnisspalte: Massenstrom><E3|Ergebnisspalte: Oberflächentemperatur><E4|Ergebnisspalte: Leistungsabgabe nach außen><E5|Ergebnisspalte: Leistungsabgabe nach innen>"_tr +
        "<E6|Raumbasierende Nummer der Kreiszone>"_tr);
    const QWidget& knopf = *GetDlgItem(RaumForm::Ansichtsoptionen).widget();

    // The menu comes back after a column, so that several can be switched in one go.
    CString wahl;
    do {
        for (const auto& [schluessel, an] : optionen)
            menue.setMenuItemState(schluessel, *an ? CDynContextMenu::State::Checked : CDynContextMenu::State::Normal);
        wahl = menue.getCommandFromContextMenu(knopf.mapToGlobal(knopf.rect().bottomLeft()));
        // A cancelled menu returns a text that matches no key, so nothing is toggled. An O entry
        // is toggled too, but then ends the loop.
        for (const auto& [schluessel, an] : optionen)
            if (schluessel == wahl)
                *an = !*an;
        richteSpaltenEin();
    } while (wahl.startsWith(u'E'));
    zeigeErgebnisse(m_grid.GetCurrentRow());
}

void CPageRaumFHK::OnGridGetValue(ZestorGridNotify& anfrage)
{
    const std::optional<RaumZeile> zeile = zeileAn(anfrage.nRow);
    if (!zeile)
        return;
    Zelle zelle = raumSpalten()[anfrage.nCol].zeige(*zeile);
    if (m_bDetailAnbindungen)
        zelle.ebene = zeile->nEbene;
    // The current row's colour wins over the colour for drawn elements.
    if (anfrage.nRow == m_grid.GetCurrentRow())
        zelle.farbe = GridColor::CurrentRow;
    else if (hatCADElement(zeile->pElement))
        zelle.farbe = GridColor::Drawn;
    zeigeZelle(m_grid, anfrage, zelle);
}

void CPageRaumFHK::oeffneZellauswahl(int nRow, int nCol)
{
    // Columns without a chooser and a missing row or column are passed over. The state of the cell
    // is not asked.
    if (const std::optional<RaumZeile> zeile = zeileAn(nRow); zeile && nCol >= 0 && raumSpalten()[nCol].waehle)
        raumSpalten()[nCol].waehle(*zeile);
}

void CPageRaumFHK::OnCellTip(ZestorGridNotify& anfrage)
{
    if (const std::optional<RaumZeile> zeile = zeileAn(anfrage.nRow))
        anfrage.value = getZellenTipp(*zeile, anfrage.nCol);
}

void CPageRaumFHK::OnGridCellButton(ZestorGridNotify& anfrage)
{
    oeffneZellauswahl(anfrage.nRow, anfrage.nCol);
}

void CPageRaumFHK::OnGridRowChange(ZestorGridNotify& anfrage)
{
    anfrage.bOk = true;
    // The colour of a cell depends on the current row, so both the row left and the one entered
    // have to be painted again.
    m_grid.RedrawCells();
    zeigeErgebnisse(anfrage.nRow);
}

void CPageRaumFHK::zeigeErgebnisse(int nRow)
{
    // The row's kind picks the results. A blind area, or no usable row, ends at those of the whole
    // room.
    const std::optional<RaumZeile> zeile = m_grid.HasCurrentCell() ? zeileAn(nRow) : std::nullopt;
    if (zeile && zeile->bauteil)
        getErgebnisseRaumbauteil(zeile->pElement, m_bKuehlfall);
    else if (zeile && zeile->zone && !zeile->istBlindflaeche())
        getErgebnisseKreisflaeche(zeile->zone, m_bKuehlfall);
    else if (zeile && zeile->istAnschluss)
        getErgebnisseKreis(zeile->anschluss, m_bKuehlfall);
    else if (m_pRaum)
        getErgebnisseRaum(m_pRaum, m_bKuehlfall);
}

void CPageRaumFHK::OnGridDeleteRows(ZestorGridNotify& anfrage)
{
    // In this notification nCol carries the number of rows, starting at nRow.
    const int anzahl = anfrage.nCol;
    Loeschliste liste;
    for (int row = anfrage.nRow; row < anfrage.nRow + anzahl; ++row) {
        const std::optional<RaumZeile> zeile = zeileAn(row);
        if (!zeile)
            break;
        if (zeile->zone) {
            liste.nimmAuf({zeile->zone});
        } else if (zeile->istAnschluss) {
            // Deleting a connection takes all its zones along, including those whose rows are not
            // marked.
            liste.nimmAuf(zeile->anschluss->getZonen());
        } else if (zeile->bauteil && m_pRaumDaten->isLastUnbekannt(false) && m_pRaumDaten->isLastUnbekannt(true)) {
            // A component goes only while its load is unknown for heating and cooling alike, and
            // its zones go with it.
            liste.raumbauteile.push_back(zeile->pElement);
            liste.nimmAuf(zeile->pElement->children<CKreisZone>());
        } else if (zeile->bauteil && anzahl == 1) {
            // Shown only when the component is the single row to be deleted; among several rows it
            // is left out without a message.
            showMessage(
                "Dieses Bauteil wird in anderen Berechnungen bereits verwendet und kann nicht gelöscht werden"_tr,
                MessageKind::Warning);
        }
    }

    // With nothing to delete no question is asked. The result tells the grid whether the rows
    // really went.
    anfrage.bOk = !liste.istLeer() && liste.loesche();
    if (anfrage.bOk) {
        updateProjektBaum();
        verteileUndZeige();
    }
}
