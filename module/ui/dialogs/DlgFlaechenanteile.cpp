/*
 * Edits a working copy of an article list whose quantities cover an area. The grid stores no rows
 * of its own making: zeileAn builds each one afresh from the copy, so a redraw is enough to show
 * new quantities and a new sum. Choosing another set of articles refills the copy, while a second
 * copy keeps the state from the opening. Only after IDOK does runDialog hand the working copy to
 * the caller.
 */
#include "ui/dialogs/DlgFlaechenanteile.h"

#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "resources/forms/FlaechenanteileForm.h"
#include "ui/Spalten.h"

using FlaechenanteileForm::Control;

/// An article, or one of the two closing rows, which have no entry.
struct AnteilZeile
{
    CString text;
    double flaeche = 0; ///< m²
    // Points into the dialog's article list, so a row must not be kept once that list is replaced.
    // Null marks a closing row.
    MatEintrag* eintrag = nullptr;
    double katalogMenge = 0;

    // The closing rows never deviate. The comparison needs a tolerance because a typed quantity is
    // narrowed to float, while the catalogue quantity is a double.
    bool weichtAb() const { return eintrag && !isNearlyEqual(eintrag->menge, katalogMenge); }
};

namespace {

/// The area in m² that an entry covers.
double getArtikelFlaeche(const MatEintrag& eintrag)
{
    // Entries without this flag stay in the list but add nothing to the sum.
    if (!(eintrag.flags & AnteilEinheit::BedecktFlaeche))
        return 0;
    double laenge = 0;
    double breite = 0;
    double hoehe = 0;
    // A unit that begins with m or M means the quantity already is the area. Otherwise it counts
    // pieces: 10 plates of 1200 mm by 600 mm give 1.2 * 0.6 * 10 = 7.2 m². Pieces without known
    // dimensions fall through to the plain quantity.
    const bool nachStueck = !getArtikelEinheit(eintrag.record).startsWith('m', Qt::CaseInsensitive);
    if (nachStueck && CSolvantoApp::getAbmessungenLBH(eintrag.record, laenge, breite, hoehe))
        return laenge / kMmProM * breite / kMmProM * eintrag.menge;
    return eintrag.menge;
}

Zelle zeigeText(const AnteilZeile& z)
{
    return Zelle(z.text).vorgegeben(!z.eintrag);
}

Zelle zeigeMenge(const AnteilZeile& z)
{
    return z.eintrag ? Zelle(Format("%.2f", z.eintrag->menge)).vorgegeben(z.weichtAb()) : Zelle().nurLesen();
}

bool setzeMenge(const AnteilZeile& z, const CellValue& wert)
{
    // Clearing the cell brings back the catalogue quantity. Text that is no number, a negative
    // value or one too large for float is refused and leaves the entry as it was.
    const std::optional<double> menge = wert.isEmpty() ? z.katalogMenge : parseNumber(wert.text());
    if (!z.eintrag || !menge || *menge < 0 || *menge > std::numeric_limits<float>::max())
        return false;
    z.eintrag->menge = static_cast<float>(*menge);
    return true;
}

Zelle zeigeEinheit(const AnteilZeile& z)
{
    return z.eintrag ? Zelle(getArtikelEinheit(z.eintrag->record)) : Zelle();
}

Zelle zeigeFlaeche(const AnteilZeile& z)
{
    return Zelle(z.flaeche).vorgegeben(!z.eintrag || z.weichtAb());
}

// clang-format off
constexpr Spalte<AnteilZeile> kSpalten[] = {
    {"Plattentyp",  Text{}, 48, 0,                    &zeigeText},
    {"Stck./m²",    Zahl{},  3, GridFlag::Hidden,     nullptr},
    {"Menge",       Text{},  7, GridFlag::AlignRight, &zeigeMenge, &setzeMenge},
    {"Einh.",       Text{},  3, 0,                    &zeigeEinheit},
    {"Fläche [m²]", Zahl{},  3, 0,                    &zeigeFlaeche},
};
// clang-format on

} // namespace

bool CDlgFlaechenanteile::runDialog(CMatTable* tabelle, MatRecord rasterSatz, CMatArtikelListe& liste,
                                    const AnteilFlaeche& flaeche)
{
    CDlgFlaechenanteile dialog(tabelle, rasterSatz, liste, flaeche);
    if (dialog.DoModal() != IDOK)
        return false;
    liste = dialog.m_artikel;
    // The flag is worked out anew from the rows, so it drops again when all quantities are back at
    // their catalogue values. One deviating article is enough to set it, and the loop ends at the
    // first row that zeileAn does not know.
    liste.m_vonHand = false;
    for (int row = 0; const auto zeile = dialog.zeileAn(row); ++row)
        liste.m_vonHand |= zeile->weichtAb();
    return true;
}

CDlgFlaechenanteile::CDlgFlaechenanteile(CMatTable* tabelle, MatRecord rasterSatz, const CMatArtikelListe& liste,
                                         const AnteilFlaeche& flaeche)
    : CDialogExt(FlaechenanteileForm::create()), m_pTabelle(tabelle), m_pRasterSatz(rasterSatz), m_flaeche(flaeche),
      m_artikel(liste), m_artikelBisher(liste)
{}

MessageMap CDlgFlaechenanteile::GetMessageMap()
{
    using Dialog = CDlgFlaechenanteile;
    return {
        onSelChange(Control::Plattentyp, &Dialog::OnSelchangePlattentyp),
        onGrid(ZGN_ROWCHANGE, &Dialog::OnGridRowChange),
        spaltenHandler(
            m_grid, kSpalten, [this](int row) { return zeileAn(row); },
            [this](const AnteilZeile&) { m_grid.RedrawCells(); }),
    };
}

void CDlgFlaechenanteile::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Plattentyp, m_cbPlattentyp);
}

void CDlgFlaechenanteile::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    // A set without articles, such as the one that marks plates counted in the drawing, would order no plates at all.
    for (CMatTable* satz : matSubTables(m_pTabelle))
        if (!matRecords(satz).empty() || satz == m_artikel.m_quellSatz)
            m_cbPlattentyp.AddString(matSetName(satz), satz);
    // A source set without records is still offered if it belongs to the table, so that it can be
    // selected here.
    if (!m_cbPlattentyp.SelectData(m_artikel.m_quellSatz))
        m_cbPlattentyp.SetCurSel(0);

    m_grid.SubclassDlgItem(kGridControl, *this);
    richteSpaltenEin(m_grid, kSpalten);
    m_grid.SetRowLines(-1, 2);
    m_grid.SetLayoutName("CDlgFlaechenanteile2");
    m_grid.RedrawCells();
}

std::optional<AnteilZeile> CDlgFlaechenanteile::zeileAn(int row)
{
    if (row < m_artikel.size()) {
        MatEintrag& eintrag = m_artikel[row];
        // The catalogue quantity is looked up by row number, so the articles must stay in the
        // order of the set's rows. Where there is none it counts as 0, and any quantity clearly
        // above that is a deviation.
        return AnteilZeile{eintrag.getText(), getArtikelFlaeche(eintrag), &eintrag,
                           calcArtikelMenge(m_cbPlattentyp.GetCurData(), m_pRasterSatz, row, m_flaeche).value_or(0)};
    }
    // With 3 articles, rows 0 to 2 are articles, row 3 is the sum, row 4 the area to cover, and
    // row 5 is empty.
    if (row == m_artikel.size()) {
        AnteilZeile summe{"Summe"_tr};
        for (const MatEintrag& eintrag : m_artikel)
            summe.flaeche += getArtikelFlaeche(eintrag);
        return summe;
    }
    if (row == m_artikel.size() + 1)
        return AnteilZeile{"zu belegende Fläche"_tr, m_flaeche.flaeche};
    return std::nullopt;
}

void CDlgFlaechenanteile::OnSelchangePlattentyp()
{
    // Must come first: the next line replaces the entries that an open edit belongs to.
    m_grid.EndEdit();
    // Going to another set and back restores the quantities from the opening of the dialog, not
    // those typed since then.
    m_artikel = m_artikelBisher;
    // An empty list has nothing to come back to.
    if (CMatTable* satz = m_cbPlattentyp.GetCurData(); satz != m_artikel.m_quellSatz || m_artikel.empty()) {
        m_artikel.m_quellSatz = satz;
        fuelleFlaechenanteile(m_artikel, m_pRasterSatz, m_flaeche);
    }
    m_grid.RedrawCells();
}

void CDlgFlaechenanteile::OnGridRowChange(ZestorGridNotify& anfrage)
{
    // Only article rows are accepted; the two closing rows are refused.
    anfrage.bOk = anfrage.nRow < m_artikel.size();
}
