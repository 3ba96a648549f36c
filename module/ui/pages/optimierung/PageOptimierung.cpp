/*
 * Lists the circuits of all rooms below the selected element and carries a change in one marked
 * row over to all marked rows. On loading, DoDataExchange rebuilds m_zeilen, and the cells reach a
 * row through the Zeile that zeileAn hands out. Changes to the model end in zeigeAenderung, which
 * renews the circuit results, updates tree and views and loads the page again; uebernehmeAenderung
 * marks the project as modified before that. Since each load replaces m_zeilen, work on several
 * rows runs on copies from markierteZeilen or zieleVon.
 */
#include "ui/pages/optimierung/PageOptimierung.h"

#include "circuits/results/Ergebnisse.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/OptimierungForm.h"

#include <algorithm>
#include <utility>

using OptimierungForm::Control;

namespace {

// Must stay the index of the mark column in the table of spalten(), or a click on another header
// would toggle the marks.
constexpr int kMarkierungsSpalte = 0;

/// In the order of GridColor: white, red, yellow, light grey.
constexpr COLORREF kFarben[] = {0xFFFFFF, 0x1B34F5, 0x32F0FF, 0xE1E1E1};

void setzeVorlaufTemperatur(CProElement& element, double temperatur, bool kuehlfall)
{
    // A manifold is reached once for each zone it serves and then simply gets the same value
    // again. Zones without a reference, or without a manifold above it, are passed over.
    for (const CKreisZone* zone : element.descendants<CKreisZone>(ElementTyp::KreisZone)) {
        const CRefKreisZone* referenz = zone->getReferenz();
        if (auto* verteiler = referenz ? referenz->getParentOfType<CVerteilerElement>(ElementTyp::Verteiler) : nullptr)
            verteiler->setVorlaufTemperatur(temperatur, kuehlfall);
    }
    // Set whether or not a manifold was found, because gemeinsameVorlaufTemperatur falls back on
    // the project's value when there is none.
    CElexFKHProjekt::aktuell()->setVorlaufTemperatur(temperatur, kuehlfall);
    element.setModified(Modul::Heizen, true);
}

} // namespace

CPageOptimierung::CPageOptimierung() : CFhkGridPage(OptimierungForm::create()) {}

MessageMap CPageOptimierung::GetMessageMap()
{
    using Page = CPageOptimierung;
    return {
        spaltenHandler(m_grid, spalten(), [this](int row) { return zeileAn(row); }),
        onGrid(ZGN_HEADERCLICK, &Page::OnGridHeaderClick),
        onKillFocus(Control::Vorlauf, &Page::OnKillFocusVorlauf),
        onClick(Control::Verlegeabstaende, [this] { optimiereMarkierte(OptimierungsModus::Verlegeabstand); }),
        onClick(Control::AnzahlKreise, [this] { optimiereMarkierte(OptimierungsModus::Kreisanzahl); }),
        onClick(Control::BereichAnzeigen, &Page::OnBereichAnzeigen),

        onCommand(Befehl::Optimieren, &Page::OnOptimieren,
                  [this] { return m_pElement && m_pElement->findNextElement(ElementTyp::KreisZone); }),
        onCommand(Befehl::ZeigeElement, &Page::OnZeigeRaum,
                  [this] { return zeileAn(m_grid.GetCurrentRow()).has_value(); }),
        cadAbgleichBefehl(),
    };
}

void CPageOptimierung::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    m_grid.SetColorTable(kFarben);
    richteSpaltenEin(m_grid, spalten());
}

void CPageOptimierung::ResolveElement()
{
    CFhkGridPage::ResolveElement();
    // The project itself is replaced by its building, below which the rows are then collected.
    if (m_pElement && m_pElement->getTyp() == ElementTyp::Projekt)
        m_pElement = getAktProjekt()->getGebaeude();
}

void CPageOptimierung::DoDataExchange(CDataExchange& dx)
{
    CFhkGridPage::DoDataExchange(dx);
    // Nothing is saved here: entries reach the model through the setters of the columns and
    // through OnKillFocusVorlauf.
    if (dx.isSaving())
        return;
    // Comes before the check for an element, so that the rows of the previous one disappear when
    // there is none.
    baueZeilen();
    if (!m_pElement)
        return;
    const std::optional<double> vorlauf = gemeinsameVorlaufTemperatur(*m_pElement, m_bKuehlfall);
    // The shown text is kept because OnKillFocusVorlauf compares the edit with it to tell an entry
    // from a mere visit.
    m_vorlaufAnzeige = vorlauf ? tavUnits::base2TargetString(*vorlauf, usTemperaturMedien) : "variiert"_tr;
    DDX_Text(dx, Control::Vorlauf, m_vorlaufAnzeige);
    getErgebnisseBauteile(m_pElement, m_bKuehlfall);
}

void CPageOptimierung::baueZeilen()
{
    const int id = m_pElement ? m_pElement->getId() : 0;
    const Zeilen vorher =
        std::exchange(m_zeilen, m_pElement ? baueOptimierungsZeilen(*m_pElement, m_bKuehlfall) : Zeilen());
    // Id 0 stands for no element. The new id is stored in either case, and for another element the
    // marks start out cleared.
    if (std::exchange(m_elementId, id) != id)
        return;
    // Marks are carried over by position, up to the shorter list: with five rows before and three
    // now, the first three keep theirs.
    for (std::size_t row = 0; row < std::min(vorher.size(), m_zeilen.size()); ++row)
        m_zeilen[row].markiert = vorher[row].markiert;
}

std::optional<CPageOptimierung::Zeile> CPageOptimierung::zeileAn(int row)
{
    // Also turns away a negative row, as when the grid has no current one. The result refers into
    // m_zeilen and must not be used after baueZeilen has replaced the rows.
    if (!m_pElement || row < 0 || row >= std::ssize(m_zeilen))
        return std::nullopt;
    return Zeile{*this, m_zeilen[row], m_bKuehlfall, m_bBereichAnzeigen};
}

CPageOptimierung::Zeilen CPageOptimierung::markierteZeilen() const
{
    // Copies in the order of m_zeilen, so rows of one room stay together as optimiereMarkierte
    // needs them.
    Zeilen markierte;
    std::ranges::copy_if(m_zeilen, std::back_inserter(markierte), &COptimierungRowElem::markiert);
    return markierte;
}

CPageOptimierung::Zeilen CPageOptimierung::zieleVon(const COptimierungRowElem& zeile) const
{
    // With rows 1 and 2 marked, a change in row 2 goes to both, but a change in row 3 goes to row
    // 3 alone.
    return zeile.markiert ? markierteZeilen() : Zeilen{zeile};
}

void CPageOptimierung::zeigeAenderung()
{
    // Needs an element. The results are renewed first, so that the views and the reloaded page
    // show the new values.
    erneuereKreisErgebnisse(*m_pElement);
    updateProjektBaum();
    updateAllViews();
    UpdatePage(false);
}

void CPageOptimierung::uebernehmeAenderung()
{
    getAktProjekt()->setModified();
    zeigeAenderung();
}

void CPageOptimierung::OnGridHeaderClick(ZestorGridNotify& anfrage)
{
    anfrage.bOk = true;
    if (anfrage.nCol != kMarkierungsSpalte || m_zeilen.empty())
        return;
    // The first row decides for all: marks of on, off, on become all off, and off, on, on become
    // all on.
    const bool markiert = !m_zeilen.front().markiert;
    for (COptimierungRowElem& zeile : m_zeilen)
        zeile.markiert = markiert;
    m_grid.RedrawCells();
}

void CPageOptimierung::OnKillFocusVorlauf()
{
    const CString text = GetDlgItemText(Control::Vorlauf);
    CHtWert vorlauf(WertArt::Temperatur);
    // Passing through the edit must not make what it shows the project's default.
    if (!m_pElement || text == m_vorlaufAnzeige || !vorlauf.setText(text) || vorlauf.getValue() <= 0) {
        // The reload replaces a rejected text by the value that still holds.
        UpdatePage(false);
        return;
    }
    setzeVorlaufTemperatur(*m_pElement, vorlauf.getValue(), m_bKuehlfall);
    uebernehmeAenderung();
}

void CPageOptimierung::OnBereichAnzeigen()
{
    m_bBereichAnzeigen = GetDlgItem(Control::BereichAnzeigen).GetCheck();
    // Redrawing is enough, as zeileAn copies the flag into each Zeile it hands out.
    m_grid.RedrawCells();
}

void CPageOptimierung::optimiereMarkierte(OptimierungsModus modus)
{
    const Zeilen markierte = markierteZeilen();
    if (markierte.empty())
        return showMessage(
            "Markieren Sie bitte zunächst die zu bearbeitenden Zeilen\r\n(Ein Klick im Spaltenkopf wählt alle aus)."_tr);

    // The rows of a room follow each other, and its questions are to be asked once.
    const Raum* letzter = nullptr;
    // Rows of rooms A, A, B lead to two calls. When optimiereRaum returns false the remaining
    // rooms are left out, but the page is still refreshed for those already done.
    for (const COptimierungRowElem& zeile : markierte)
        if (std::exchange(letzter, zeile.raum) != zeile.raum && !optimiereRaum(zeile.raum, modus, m_bKuehlfall))
            break;
    zeigeAenderung();
}

void CPageOptimierung::OnOptimieren()
{
    // Takes in all rooms below the element, whatever is marked.
    optimiereAlleRaeume(m_pElement, OptimierungsModus::Fragen, m_bKuehlfall);
    zeigeAenderung();
}

void CPageOptimierung::OnZeigeRaum()
{
    if (const std::optional<Zeile> zeile = zeileAn(m_grid.GetCurrentRow()))
        zeigeElement(zeile->werte.raum, modulCode(m_bKuehlfall));
}
