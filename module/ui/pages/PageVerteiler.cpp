/*
 * Runs a grid page for one manifold: the table kSpalten ties each column to a function that shows
 * its cell and, for some, to one that takes an entry or opens a chooser. These functions work on a
 * Zeile, which the lookup in GetMessageMap makes from a grid row and the page's heating or cooling
 * case. The rows are read anew from the element's children at each lookup, so the page keeps no
 * list that could go stale. DoDataExchange fills the header and the info list on loading and
 * exchanges the flow temperature in both directions. Entries that are taken over end with
 * projektGeaendert.
 */
#include "ui/pages/PageVerteiler.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/commands/FhkAcadUtil.h"
#include "frame/ElementTyp.h"
#include "koravel/CadKeys.h"
#include "koravel/Host.h"
#include "koravel/elements/VerteilerElement.h"
#include "koravel/views/ValueExchange.h"
#include "model/ElexVerteiler.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/Befehl.h"
#include "resources/forms/VerteilerForm.h"
#include "ui/Spalten.h"
#include "ui/VerteilerZeichnen.h"
#include "ui/dialogs/ChooseRegelungDlg.h"

#include <algorithm>
#include <optional>

using VerteilerForm::Control;

namespace {

// One row as the column functions see it. The connection is held by reference, so an entry writes
// straight into the model, and a Zeile must not outlive its connection. kuehlfall decides which
// case's results fall() reads.
struct Zeile
{
    CKreisEingang& anschluss;
    bool kuehlfall;

    const sAnschlussFallDaten& fall() const { return anschluss.getFallDaten(kuehlfall); }
    bool istTichelmann() const { return anschluss.getTyp() == ElementTyp::Tichelmann; }
};

Zelle zeigeBezeichnung(const Zeile& z)
{
    return z.anschluss.getBezeichnung();
}

// A Tichelmann connection shows a fixed mark. Otherwise the cell needs both the supplied room and
// the reference of the main zone; if one is missing it stays empty instead of showing half a text.
Zelle zeigeZone(const Zeile& z)
{
    if (z.istTichelmann())
        return "<Tichelmann>";
    const CProElement* raum = z.anschluss.getVersorgterRaum();
    const CKreisZone* zone = z.anschluss.getHauptZone();
    const CRefKreisZone* referenz = zone ? zone->getReferenz() : nullptr;
    return raum && referenz ? Format("%s - %s", raum->getNummer(), referenz->getTypName()) : CString();
}

// The cell is read-only except on a Tichelmann row, just the other way round from the connection
// length.
Zelle zeigeRegelung(const Zeile& z)
{
    const CProElement* regelung = z.anschluss.getEinzelraumRegelung();
    return (regelung ? Zelle(regelung->getBezeichnung()) : Zelle()).nurLesen(!z.istTichelmann());
}

void waehleRegelung(const Zeile& z)
{
    CChooseRegelungDlg dialog;
    dialog.m_pWurzel = z.anschluss.getParentOfType(ElementTyp::Kessel);
    dialog.m_pRegelung = z.anschluss.getEinzelraumRegelung();
    // Leaving without a choice or with the control already set counts as no change, so the project
    // is not marked as changed for nothing. As null is dropped here too, this dialog can replace a
    // control but not remove one.
    if (dialog.DoModal() != IDOK || !dialog.m_pRegelung || dialog.m_pRegelung == z.anschluss.getEinzelraumRegelung())
        return;
    z.anschluss.setEinzelraumRegelung(dialog.m_pRegelung);
    projektGeaendert();
}

Zelle zeigeAnbindelaenge(const Zeile& z)
{
    return Zelle(z.istTichelmann() ? 0.0 : z.anschluss.anbindelaenge).editierbar(!z.istTichelmann());
}

// Repeats the Tichelmann test of the cell, so the rule also holds if an entry gets this far. 0 is
// accepted, a negative length is not; on false the connection is untouched.
bool setzeAnbindelaenge(const Zeile& z, const CellValue& eingabe)
{
    if (z.istTichelmann() || eingabe.number() < 0)
        return false;
    z.anschluss.anbindelaenge = eingabe.number();
    // The length is held once per connection, not per case, and is marked under Modul::Heizen
    // whichever case is shown.
    z.anschluss.setModified(Modul::Heizen);
    projektGeaendert();
    return true;
}

// Makes one function per result field, because the column table needs a plain function pointer.
// For example, zeige<&Fall::massenstrom> reads massenstrom from the case data of the row.
template <double sAnschlussFallDaten::*Feld>
Zelle zeige(const Zeile& z)
{
    return z.fall().*Feld;
}

Zelle zeigeKreislaenge(const Zeile& z)
{
    // A ring shows a whole number with the sign for an average, other circuits one decimal: 82.4
    // becomes "Ø 82" or "82.4". The column is therefore a text column that has to be aligned by
    // flag.
    return Format(z.anschluss.istRingleitung() ? "Ø %.0f" : "%.1f", z.anschluss.gesamtKreislaenge);
}

Zelle zeigeGesamtverlust(const Zeile& z)
{
    // The sum is formed on display and not stored, so it cannot drift from the two columns before
    // it: 120.5 and 30.0 give 150.5.
    return z.fall().druckverlustKreis + z.fall().druckverlustVentil;
}

Zelle zeigeVentilstellung(const Zeile& z)
{
    return z.anschluss.getVentileinstellungText(z.kuehlfall, true, false);
}

using Fall = sAnschlussFallDaten;
constexpr unsigned kRechts = GridFlag::AlignRight;

// clang-format off
constexpr Spalte<Zeile> kSpalten[] = {
    {"",                             Text{},        3, 0,       &zeigeBezeichnung},
    {"Versorgte Zone\nim Regelraum", Text{},       20, 0,       &zeigeZone},
    {"Reg.\n",                       Text{},        5, 0,       &zeigeRegelung,      nullptr, &waehleRegelung},
    {"Anb.-\nlänge",                 Zahl{"%.2f"},  5, 0,       &zeigeAnbindelaenge, &setzeAnbindelaenge},
    {"m\nkg/h",                      Zahl{"%.1f"},  4, 0,       &zeige<&Fall::massenstrom>},
    {"v\nm/s",                       Zahl{"%.2f"},  4, 0,       &zeige<&Fall::geschwindigkeit>},
    {"L\nm",                         Text{},        4, kRechts, &zeigeKreislaenge},
    {"dp\nmbar",                     Zahl{"%.1f"},  5, 0,       &zeige<&Fall::druckverlustKreis>},
    {"dp V\nmbar",                   Zahl{"%.1f"},  5, 0,       &zeige<&Fall::druckverlustVentil>},
    {"dp ges.\nmbar",                Zahl{"%.1f"},  5, 0,       &zeigeGesamtverlust},
    {"Ventil-\nstellung",            Text{},        5, kRechts, &zeigeVentilstellung},
};
// clang-format on

} // namespace

CPageVerteiler::CPageVerteiler() : CFhkGridPage(VerteilerForm::create()) {}

void CPageVerteiler::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    // The same table goes to spaltenHandler in GetMessageMap, so a new column needs just one new
    // entry there.
    richteSpaltenEin(m_grid, kSpalten);
    m_grid.SetLayoutName("FKHVertView513");
}

MessageMap CPageVerteiler::GetMessageMap()
{
    using Page = CPageVerteiler;
    // Runs at each lookup and reads m_bKuehlfall through the page, so moved connections and a
    // switched case are seen without a new map. A row without a connection gives nullopt.
    const auto zeileAn = [this](int zeile) {
        CKreisEingang* anschluss = getZeilenElement(zeile);
        return anschluss ? std::optional(Zeile{*anschluss, m_bKuehlfall}) : std::nullopt;
    };
    return {
        onKillFocus(Control::Vorlauf, &Page::OnKillFocusEdit),
        onClick(Control::SchrankSetWaehlen, &Page::OnSchrankSetWaehlen),
        onClick(Control::GanzNachOben, &Page::OnGanzNachOben),
        onClick(Control::NachOben, &Page::OnNachOben),
        onClick(Control::NachUnten, &Page::OnNachUnten),
        onClick(Control::GanzNachUnten, &Page::OnGanzNachUnten),
        onClick(Control::LueckenSchliessen, &Page::OnLueckenSchliessen),
        spaltenHandler(m_grid, kSpalten, zeileAn),

        onCommand(Befehl::ZeigeElement, &Page::OnZeigeElement, &Page::OnUpdateZeigeElement),
        onCommand({Befehl::Zeichnen, Befehl::VerteilerZeichnen}, &Page::OnVerteilerZeichnen,
                  &Page::OnUpdateVerteilerZeichnen),
        onCommand(Befehl::Beschriften, &Page::OnEtikettenErstellen, &Page::OnUpdateVerteilerZeichnen),
        onCommand(Befehl::InCadLoeschen, &Page::OnCadElementLoeschen, &Page::OnUpdateCadElementLoeschen),
        cadZeichenBefehle(),
        cadAbgleichBefehl(),
    };
}

CVerteilerElement* CPageVerteiler::getVerteiler() const
{
    return elementCast<CVerteilerElement>(m_pElement);
}

CElexVerteiler* CPageVerteiler::getVerteilerDaten() const
{
    return CElexVerteiler::von(m_pElement);
}

// Returns a fresh vector, so an index into it holds only until connections are moved. Without a
// manifold it is empty, and getZeilenElement then gives null for any row.
std::vector<CKreisEingang*> CPageVerteiler::getAnschluesse() const
{
    return getVerteiler() ? m_pElement->children<CKreisEingang>() : std::vector<CKreisEingang*>();
}

CKreisEingang* CPageVerteiler::getZeilenElement(int zeile) const
{
    const std::vector<CKreisEingang*> anschluesse = getAnschluesse();
    // std::ssize is signed, which keeps the comparison with an int row signed as well. With three
    // connections, rows 0 to 2 are valid, while -1 and 3 give null.
    return zeile >= 0 && zeile < std::ssize(anschluesse) ? anschluesse[zeile] : nullptr;
}

void CPageVerteiler::DoDataExchange(CDataExchange& dx)
{
    CFhkGridPage::DoDataExchange(dx);
    CVerteilerElement* verteiler = getVerteiler();
    if (!verteiler)
        return;
    // Header and info list are display only and are left alone on saving. The flow temperature
    // below is exchanged in both directions.
    if (dx.isLoading()) {
        ladeKopf(*verteiler);
        zeigeInfo(*verteiler);
    }
    // The case selects the temperature and also the module marked as modified, so a cooling entry
    // does not mark the heating side.
    if (DDX_HtWert(dx, Control::Vorlauf, verteiler->vorlaufWert(m_bKuehlfall))) {
        verteiler->setModified(modulCode(m_bKuehlfall));
        projektGeaendert();
    }
}

void CPageVerteiler::ladeKopf(const CVerteilerElement& verteiler)
{
    CElexVerteiler* daten = getVerteilerDaten();
    // Passes false here, where OnSchrankSetWaehlen passes true to have the set determined anew.
    const CMatArtikelListe* material = daten ? &daten->getMaterial(false) : nullptr;
    SetDlgItemText(Control::Name, Format("%s %s", verteiler.getNummer(), verteiler.getName()));
    SetDlgItemText(Control::SchrankSet, material ? matSetName(material->m_quellSatz) : CString());
    SetDlgItemText(Control::MaxAnschluesse, material ? CString::number(material->getAnzahl()) : CString());
    SetDlgItemText(Control::AnzahlHeizkoerper, CString::number(verteiler.getAnzahlHeizkoerper()));
    GetDlgItem(Control::SchrankSetWaehlen).EnableWindow(daten != nullptr);
}

void CPageVerteiler::zeigeInfo(CVerteilerElement& verteiler) const
{
    const CString leistungTitel = m_bKuehlfall ? "gesamte Kühlleistung"_tr : "gesamte Wärmeleistung"_tr;
    const CString stromTitel = m_bKuehlfall ? "Kühlmittelstrom gesamt"_tr : "Heizmittelstrom gesamt"_tr;
    const CHtWert vorlauf(WertArt::Temperatur, verteiler.getVorlaufTemperatur(m_bKuehlfall));

    // These stay empty without manifold data but still take their places in the lists, so the
    // lines after them do not move up.
    CString leistung;
    CString flaeche;
    CString druckverlust;
    if (const CElexVerteiler* daten = getVerteilerDaten()) {
        leistung = Format("%s\t%6.0f $ W", leistungTitel, daten->getFallDaten(m_bKuehlfall).leistungGesamt);
        flaeche = Format("%s\t%6.1f $ %s", "Versorgte Fläche"_tr, daten->versorgteFlaeche, "m²"_tr);
        druckverlust =
            Format("%s\t%6.1f $ mbar", "Druckverlust Abgleich"_tr, daten->getMaxKreisDruckverlust(m_bKuehlfall, true));
    }

    const QStringList links{
        Format("%s:  %s", "Verteiler"_tr, verteiler.getName()),
        Format("%s\t%6d $    ", "Anzahl Heizkreise"_tr, verteiler.getAnzahlKreise()),
        Format("%s\t%6d $ ", "Anzahl Heizkörper"_tr, verteiler.getAnzahlHeizkoerper()),
        flaeche,
        druckverlust,
        Format("%s\t%6.0f $ kg/h", stromTitel, verteiler.getMassenstrom(m_bKuehlfall)),
    };
    const CString vorlaufZeile =
        Format("%s\t%s $ %s", "Auslegungsvorlauftemp."_tr, vorlauf.getText(), vorlauf.getEinheitText());
    // Both lists have six entries. The blanks put the output level with the number of circuits and
    // the flow temperature level with the area, so a line added to one list needs a partner in the
    // other.
    showMeldungsListe(links, {"", leistung, "", vorlaufZeile, "", ""});
}

void CPageVerteiler::OnSchrankSetWaehlen()
{
    CElexVerteiler* daten = getVerteilerDaten();
    // Pending entries on the page are saved first; if that fails, the choice is not started.
    if (!daten || !UpdatePage(true))
        return;

    // Determining the set anew may replace it, which must not outlast a cancelled choice.
    const CMatArtikelListe bisher = daten->material;
    CMatArtikelListe auswahl = daten->getMaterial(true);
    // The dialog works on a copy. Without a source set it is not opened at all, which counts as
    // cancelled.
    const bool gewaehlt =
        auswahl.m_quellSatz && matChooseRecordDialog(auswahl, "Wählen Sie ein Verteiler-Schrank-Set"_tr,
                                                     getVerteiler()->getAnzahlKreise(), daten->getSatzLeistung());
    const CMatArtikelListe& neu = gewaehlt ? auswahl : bisher;
    // Must be compared before setArtikel, which puts the new set in place. Example: the set was A,
    // determining it anew made it B, and the user cancels. Then neu is A, the stored set is B, and
    // A is put back with its table reloaded.
    const bool andererSatz = neu.m_quellSatz != daten->material.m_quellSatz;
    daten->setArtikel(neu);
    if (gewaehlt || andererSatz)
        daten->ladeKvTabelle();
    // Putting the former set back is no change by the user, so only a real choice marks the
    // project.
    if (gewaehlt) {
        m_pElement->setModified(Modul::Heizen);
        projektGeaendert();
    }
}

void CPageVerteiler::OnZeigeElement()
{
    const CKreisEingang* anschluss = getZeilenElement(m_grid.GetCurrentRow());
    // Only the first child is looked at, and the view goes to the zone behind the reference, not
    // to the reference itself. If that child is no such reference, nothing happens.
    if (const auto* referenz = elementCast<CRefKreisZone>(anschluss ? anschluss->getChild(0) : nullptr))
        zeigeElement(referenz->getZone(), getAktModulId());
}

bool CPageVerteiler::OnUpdateZeigeElement() const
{
    return getZeilenElement(m_grid.GetCurrentRow()) != nullptr;
}

void CPageVerteiler::OnSelectElement(const CHtElementRef& ref)
{
    const std::vector<CKreisEingang*> anschluesse = getAnschluesse();
    // Compares ids, not pointers. An id that belongs to none of the rows leaves the selection as
    // it is.
    const auto zeile = std::ranges::find(anschluesse, ref.elementId, &CProElement::getId);
    if (zeile != anschluesse.end())
        m_grid.SelectRow(static_cast<int>(zeile - anschluesse.begin()));
}

void CPageVerteiler::OnVerteilerZeichnen()
{
    verteilerZeichnen(getVerteilerDaten());
}

void CPageVerteiler::OnEtikettenErstellen()
{
    // Passes only the case, not the manifold of this page.
    CElexVerteiler::etikettenErstellen(m_bKuehlfall);
}

void CPageVerteiler::OnCadElementLoeschen()
{
    CFhkAcadUtil::elementInCadLoeschen(m_pElement, false);
}

bool CPageVerteiler::OnUpdateVerteilerZeichnen() const
{
    // Guards both drawing and labelling. OnVerteilerZeichnen hands the manifold data on without a
    // test of its own and relies on this one.
    return isCadAktiv() && getVerteilerDaten();
}

bool CPageVerteiler::OnUpdateCadElementLoeschen() const
{
    return isCadAktiv() && hatCADElement(m_pElement);
}
