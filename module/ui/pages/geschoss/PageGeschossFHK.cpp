/*
 * Runs a grid page with one row for each room below the shown element that has CElexFKHRaum data.
 * Loading rebuilds m_zeilen; cells, entries and result views then get their row through zeileAn,
 * as a copy joined with the current case. What a column shows and accepts comes from
 * geschossSpalten. After an entry, uebernehmeAenderung renews the circuit results and reloads the
 * page, which builds the rows anew.
 */
#include "ui/pages/geschoss/PageGeschossFHK.h"

#include "circuits/editing/Optimierung.h"
#include "circuits/results/Ergebnisse.h"
#include "circuits/results/RaumErgebnis.h"
#include "frame/ElementTyp.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Geschoss.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHRaum.h"
#include "model/FHKGeschossDaten.h"
#include "pendrix/Translation.h"
#include "resources/forms/GeschossForm.h"

#include <algorithm>

using GeschossForm::Control;

CPageGeschossFHK::CPageGeschossFHK() : CFhkGridPage(GeschossForm::create()) {}

MessageMap CPageGeschossFHK::GetMessageMap()
{
    using Page = CPageGeschossFHK;
    return {
        onGrid(ZGN_GETVALUE, &Page::OnGridGetValue),
        onGrid({ZGN_ROWCHANGE, ZGN_NOCURRENTCELL}, &Page::OnGridRowChange),
        onGrid({ZGN_DBLCLK, ZGN_CELLBUTTON}, &Page::OnGridAuswahl),
        onGrid(ZGN_RCLICK, &Page::OnGridRightClick),
        onGrid(ZGN_DELETEROWS, &Page::OnGridDeleteRows),
        spaltenHandler(
            m_grid, geschossSpalten(), [this](int row) { return zeileAn(row); },
            [this](const GeschossZeile& zeile) { uebernehmeAenderung(zeile); }),
        onClick(Control::Schnellauslegung, &Page::OnSchnellauslegung),
        onClick(Control::ElementDialog, &Page::OnElementDialog),

        onCommand(Befehl::RaumHinzufuegen, &Page::OnRaumHinzufuegen),
        onCommand(Befehl::AlleNeuAuslegen, &Page::alleNeuAuslegen, [this] { return enthaelt(ElementTyp::Raum); }),
        onCommand(Befehl::Optimieren, &Page::OnOptimieren, [this] { return enthaelt(ElementTyp::KreisZone); }),
        onCommand(Befehl::Auswahl, &Page::OnAuswahl, &Page::hatAuswahl),
        onCommand(Befehl::LaengeAusCad, &Page::OnMassAusCad, &Page::nimmtLaenge),
        onCommand(Befehl::FlaecheAusCad, &Page::OnMassAusCad, &Page::nimmtFlaeche),
        zubehoerBefehl(),
        cadAbgleichBefehl({}, &Page::OnAlterCadAbgleich),
    };
}

void CPageGeschossFHK::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    richteSpaltenEin(m_grid, geschossSpalten());
    m_grid.SetAppendRowText("Hier klicken um neue Räume einzufügen."_tr + "\r\n(F5:Einfügen / F6:Löschen)"_tr);
}

void CPageGeschossFHK::ResolveElement()
{
    if (CProElement* element = getAktElement())
        m_pElement = element->getTyp() == ElementTyp::Raum ? element->getParent() : element;
}

void CPageGeschossFHK::DoDataExchange(CDataExchange& dx)
{
    CFhkGridPage::DoDataExchange(dx);
    // The order matters: zeigeErgebnisse looks up the current row in the rows just built, and
    // zeigeHoehen needs m_pGeschoss, which is null when the element is no storey.
    if (dx.isLoading()) {
        m_bMitWohnungen = getAktProjekt()->hatWohnungen();
        m_pGeschoss = elementCast<Geschoss>(m_pElement);
        baueZeilen(m_pElement);
        zeigeErgebnisse();
        zeigeHoehen(dx);
    }

    CFHKGeschossDaten* daten = CFHKGeschossDaten::von(m_pElement);
    if (!daten)
        return;
    // The check box works on a local copy that starts with the stored state. It is written back
    // only on saving, so loading cannot alter the data.
    bool schnellauslegung = daten->isSchnellauslegung();
    if (DDX_Check(dx, Control::Schnellauslegung, schnellauslegung))
        projektGeaendert();
    if (dx.isSaving())
        daten->setSchnellauslegung(schnellauslegung);
}

void CPageGeschossFHK::zeigeHoehen(CDataExchange& dx)
{
    for (const auto& [control, hoehe] : {std::pair(Control::Geschosshoehe, &Geschoss::geschosshoehe),
                                         std::pair(Control::Bruestung, &Geschoss::bruestungshoehe)}) {
        GetDlgItem(control).ShowWindow(m_pGeschoss != nullptr);
        // A temporary is enough, since this runs only on loading and nothing flows back into the
        // storey. Without a storey the field is hidden and given 0.
        CHtWert wert(WertArt::Laenge, m_pGeschoss ? m_pGeschoss->*hoehe : 0);
        DDX_HtWert(dx, control, wert);
    }
}

void CPageGeschossFHK::baueZeilen(const CProElement* element)
{
    // Cleared before the test, so that a missing element leaves an empty grid and no rows of the
    // element shown before.
    m_zeilen.clear();
    if (!element)
        return;
    for (Raum* raum : element->descendants<Raum>(ElementTyp::Raum))
        if (CElexFKHRaum::von(raum))
            m_zeilen.emplace_back(*raum);
}

// Row numbers from the grid may lie outside the rooms, so the result has to be tested. With five
// rooms, 0 to 4 give a row; -1 and 5 give nullopt.
std::optional<GeschossZeile> CPageGeschossFHK::zeileAn(int row) const
{
    if (!m_pElement || row < 0 || row >= std::ssize(m_zeilen))
        return std::nullopt;
    return GeschossZeile{m_zeilen[row], m_bKuehlfall};
}

void CPageGeschossFHK::OnGridGetValue(ZestorGridNotify& anfrage)
{
    if (const std::optional<GeschossZeile> zeile = zeileAn(anfrage.nRow))
        zeigeZelle(m_grid, anfrage, geschossSpalten()[anfrage.nCol].zeige(*zeile).inaktiv(!istBearbeitbar()));
}

void CPageGeschossFHK::OnGridRowChange(ZestorGridNotify& anfrage)
{
    anfrage.bOk = true;
    const std::optional<GeschossZeile> zeile = zeileAn(anfrage.nRow);
    // Passes the room of the notified row. For a row without a room it passes null, and
    // zeigeErgebnisse chooses for itself.
    zeigeErgebnisse(zeile ? zeile->daten.pRaum : nullptr);
}

void CPageGeschossFHK::zeigeErgebnisse(CProElement* raum)
{
    // Three stages: the room passed in, else the room of the current row if a cell is current,
    // else the results of the whole element.
    if (const auto zeile = zeileAn(m_grid.GetCurrentRow()); !raum && zeile && m_grid.HasCurrentCell())
        raum = zeile->daten.pRaum;
    if (raum)
        getErgebnisseRaum(raum, m_bKuehlfall);
    else if (m_pElement)
        getErgebnisseBauteile(m_pElement, m_bKuehlfall);
}

// Must keep this order: the results are renewed before the reload that shows them. The reload also
// replaces m_zeilen, which the row survives because it is a copy.
void CPageGeschossFHK::uebernehmeAenderung(const GeschossZeile& zeile)
{
    zeile.daten.pRaum->setModified(0);
    erneuereKreisErgebnisse(*zeile.daten.pRaum);
    projektGeaendert();
    UpdatePage(false);
}

bool CPageGeschossFHK::istSchnellauslegung() const
{
    const CFHKGeschossDaten* daten = CFHKGeschossDaten::von(m_pElement);
    return daten && daten->isSchnellauslegung();
}

// True only if the page can be edited, a cell is current, its row holds a room and its column is
// one of those given. The column test alone would also pass outside the room rows.
bool CPageGeschossFHK::stehtInSpalte(std::initializer_list<int> spalten) const
{
    return istBearbeitbar() && m_grid.HasCurrentCell() && zeileAn(m_grid.GetCurrentRow()) &&
           std::ranges::count(spalten, m_grid.GetCurrentColumn()) > 0;
}

// Serves as the enabling test of commands, so redesigning needs at least one room and optimising
// at least one circuit zone.
bool CPageGeschossFHK::enthaelt(int typ) const
{
    return m_pElement && m_pElement->findNextElement(typ);
}
