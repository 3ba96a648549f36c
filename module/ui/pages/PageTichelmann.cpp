/*
 * Shows a Tichelmann connection with one grid row per circuit connection, holding the entered data
 * and the calculated flow of its VL and RL sections. On loading, DoDataExchange stores the
 * connections' ids; a lambda in GetMessageMap turns a row number back into a connection and wraps
 * it in a Zeile, which the cell functions listed in kSpalten read and write. Cell edits and
 * entered limits end in tichelmannGeaendert, which marks both modules and the project.
 * OnRohrsystem and OnDimension save the page before they open a dialog and give up if that fails.
 */
#include "ui/pages/PageTichelmann.h"

#include "circuits/connections/Tichelmann.h"
#include "koravel/Host.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/Befehl.h"
#include "resources/forms/TichelmannForm.h"
#include "ui/Spalten.h"
#include "ui/dialogs/DimDialog.h"
#include "ui/dialogs/RohrDialog.h"

#include <optional>

using TichelmannForm::Control;

namespace {

// Pipes, lengths and bends are stored once for both operating cases, so the heating and the
// cooling module are marked together.
void tichelmannGeaendert(CTichelmann& tichelmann)
{
    tichelmann.setModified(Modul::Heizen);
    tichelmann.setModified(Modul::Kuehlen);
    projektGeaendert();
}

/// Null when the user chose none.
const CFkhRohr* frageDimension(CTichelmann& tichelmann, const CFkhRohr* vorwahl)
{
    // Before the first calculation the dimensions are known only once the pipe system is loaded.
    tichelmann.ladeSysteme(false);
    CDimDialog dialog(tichelmann.rohre, vorwahl);
    return dialog.DoModal() == IDOK ? dialog.m_pRohr : nullptr;
}

// Holds references only, so it is built from a row number when needed and must not be kept once
// the connection may be gone.
struct Zeile
{
    CTichelmann& tichelmann;
    CKreisEingang& anschluss;
    const sAnschlussFallDaten& fall;
};

/// Where a connection keeps what the user enters for one of its two sections.
struct Teilstrecke
{
    double CKreisEingang::*laenge;
    const CFkhRohr* CKreisEingang::*rohr;
    bool CKreisEingang::*rohrGewaehlt;
    int CKreisEingang::*boegen;
};

// Constants at namespace scope, because the templates below take them by reference as template
// arguments. With kVL, zeigeLaenge reads teilstreckeVL; with kRL, the same code reads
// teilstreckeRL.
constexpr Teilstrecke kVL{&CKreisEingang::teilstreckeVL, &CKreisEingang::rohrVL, &CKreisEingang::rohrVLGewaehlt,
                          &CKreisEingang::boegenVL};
constexpr Teilstrecke kRL{&CKreisEingang::teilstreckeRL, &CKreisEingang::rohrRL, &CKreisEingang::rohrRLGewaehlt,
                          &CKreisEingang::boegenRL};

Zelle zeigeOrt(const Zeile& z)
{
    return z.anschluss.getBezeichnung();
}

template <const Teilstrecke& Strecke>
Zelle zeigeLaenge(const Zeile& z)
{
    return z.anschluss.*Strecke.laenge;
}

template <const Teilstrecke& Strecke>
bool setzeLaenge(const Zeile& z, const CellValue& eingabe)
{
    if (eingabe.number() < 0)
        return false;
    z.anschluss.*Strecke.laenge = eingabe.number();
    return true;
}

// While one dimension runs through, the cell is inactive and shows no width, though the section's
// own pipe stays stored. Otherwise the cell is also told whether the user chose the pipe.
template <const Teilstrecke& Strecke>
Zelle zeigeDimension(const Zeile& z)
{
    if (z.tichelmann.durchgehendeDimension)
        return Zelle().inaktiv();
    const CFkhRohr* rohr = z.anschluss.*Strecke.rohr;
    return Zelle(rohr ? CString::number(rohr->dn) : CString()).vorgegeben(z.anschluss.*Strecke.rohrGewaehlt);
}

/// False, and no change, without a pipe.
bool legeRohrFest(const Zeile& z, const Teilstrecke& strecke, const CFkhRohr* rohr)
{
    if (!rohr)
        return false;
    z.anschluss.*strecke.rohr = rohr;
    z.anschluss.*strecke.rohrGewaehlt = true;
    return true;
}

/// Anything but a nominal width hands the section back to the sizing.
template <const Teilstrecke& Strecke>
bool setzeDimension(const Zeile& z, const CellValue& eingabe)
{
    // Typing 20 loads the pipe system before the search and fixes the pipe that
    // findeRohrAbDimension returns for 20; if that is null, the entry is refused. A zero only
    // clears the chosen flag and leaves the last pipe in place.
    if (const int dn = eingabe.wholeNumber(); dn != 0) {
        z.tichelmann.ladeSysteme(false);
        return legeRohrFest(z, Strecke, z.tichelmann.findeRohrAbDimension(dn));
    }
    z.anschluss.*Strecke.rohrGewaehlt = false;
    return true;
}

template <const Teilstrecke& Strecke>
void waehleDimension(const Zeile& z)
{
    // Reports the change itself, and only when a pipe was picked: cancelling the dialog gives
    // null, and legeRohrFest then touches nothing.
    if (legeRohrFest(z, Strecke, frageDimension(z.tichelmann, z.anschluss.*Strecke.rohr)))
        tichelmannGeaendert(z.tichelmann);
}

template <const Teilstrecke& Strecke>
Zelle zeigeBoegen(const Zeile& z)
{
    return z.anschluss.*Strecke.boegen;
}

template <const Teilstrecke& Strecke>
bool setzeBoegen(const Zeile& z, const CellValue& eingabe)
{
    if (eingabe.wholeNumber() < 0)
        return false;
    z.anschluss.*Strecke.boegen = eingabe.wholeNumber();
    return true;
}

// One template serves the calculated columns, with the member pointer selecting the value. They
// have no setter in kSpalten, and what they show depends on the operating case that Zeile::fall
// refers to.
template <double sAnschlussFallDaten::*Feld>
Zelle zeige(const Zeile& z)
{
    return z.fall.*Feld;
}

Zelle zeigeTrennung(const Zeile&)
{
    return Zelle().inaktiv();
}

Zelle zeigeGesamtverlust(const Zeile& z)
{
    // The water passes both sections and the circuit one after the other, so the losses add up: 12
    // + 150 + 10 gives 172 mbar.
    return z.fall.druckverlustVL + z.fall.druckverlustKreis + z.fall.druckverlustRL;
}

using Fall = sAnschlussFallDaten;
constexpr unsigned kRechts = GridFlag::AlignRight;

// clang-format off
constexpr Spalte<Zeile> kSpalten[] = {
    {"Ort",            Text{},       4, 0,       &zeigeOrt},
    {"TS  VL\nm",      Zahl{"%.2f"}, 4, 0,       &zeigeLaenge<kVL>,    &setzeLaenge<kVL>},
    {"VL\nDN",         Text{},       3, kRechts, &zeigeDimension<kVL>, &setzeDimension<kVL>, &waehleDimension<kVL>},
    {"Anz\nBög.",      Ganzzahl{},   3, 0,       &zeigeBoegen<kVL>,    &setzeBoegen<kVL>},
    {"m   VL\nkg/h",   Zahl{"%.1f"}, 4, 0,       &zeige<&Fall::massenstromVL>},
    {"v   VL\nm/s",    Zahl{"%.2f"}, 4, 0,       &zeige<&Fall::geschwindigkeitVL>},
    {"RWert VL\nPa/m", Zahl{"%.1f"}, 4, 0,       &zeige<&Fall::rWertVL>},
    {"dp  VL\nmbar",   Zahl{"%.1f"}, 4, 0,       &zeige<&Fall::druckverlustVL>},
    {"",               Text{},       1, 0,       &zeigeTrennung},
    {"TS  RL\nm",      Zahl{"%.2f"}, 4, 0,       &zeigeLaenge<kRL>,    &setzeLaenge<kRL>},
    {"RL\nDN",         Text{},       3, kRechts, &zeigeDimension<kRL>, &setzeDimension<kRL>, &waehleDimension<kRL>},
    {"Anz\nBög",       Ganzzahl{},   3, 0,       &zeigeBoegen<kRL>,    &setzeBoegen<kRL>},
    {"m   RL\nkg/h",   Zahl{"%.1f"}, 4, 0,       &zeige<&Fall::massenstromRL>},
    {"v   RL\nm/s",    Zahl{"%.2f"}, 4, 0,       &zeige<&Fall::geschwindigkeitRL>},
    {"RWert RL\nPa/m", Zahl{"%.1f"}, 4, 0,       &zeige<&Fall::rWertRL>},
    {"dp  RL\nmbar",   Zahl{"%.1f"}, 4, 0,       &zeige<&Fall::druckverlustRL>},
    {"dp  KR\nmbar",   Zahl{"%.1f"}, 4, 0,       &zeige<&Fall::druckverlustKreis>},
    {"dp  ges.\nmbar", Zahl{"%.1f"}, 4, 0,       &zeigeGesamtverlust},
};
// clang-format on

struct Grenzwert
{
    int control;
    double CTichelmann::*wert;
};

// DoDataExchange runs through this table. A further limit also needs its control in the
// onKillFocus list of GetMessageMap, or leaving the field would not trigger OnKillFocusEdit.
constexpr Grenzwert kGrenzwerte[] = {
    {Control::MaxRWert, &CTichelmann::maxRWert},
    {Control::MaxGeschwindigkeit, &CTichelmann::maxGeschwindigkeit},
    {Control::MaxAbweichung, &CTichelmann::maxAbweichung},
};

} // namespace

CPageTichelmann::CPageTichelmann() : CFhkGridPage(TichelmannForm::create()) {}

void CPageTichelmann::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    m_cbRaum.SubclassDlgItem(Control::Raum, *this);
    richteSpaltenEin(m_grid, kSpalten);
    m_grid.SetLayoutName("FKHVAPageTMAN103");
}

MessageMap CPageTichelmann::GetMessageMap()
{
    using Page = CPageTichelmann;
    // Yields nothing for a row number outside the list or an id that finds no connection. The
    // result of getTichelmann() can be dereferenced because anschlussAn returns null without a
    // Tichelmann element.
    const auto zeileAn = [this](int zeile) -> std::optional<Zeile> {
        CKreisEingang* anschluss = anschlussAn(zeile);
        if (!anschluss)
            return std::nullopt;
        return Zeile{*getTichelmann(), *anschluss, anschluss->getFallDaten(m_bKuehlfall)};
    };
    return {
        onKillFocus({Control::MaxRWert, Control::MaxGeschwindigkeit, Control::MaxAbweichung}, &Page::OnKillFocusEdit),
        onSelChange(Control::Raum, [this] { m_cbRaum.OnSelchangeVersorgterRaum(getTichelmann()); }),
        onClick(Control::RohrsystemWaehlen, &Page::OnRohrsystem),
        onClick(Control::DurchgehendeDimension, &Page::OnDurchgehendeDimension),
        onClick(Control::DimensionWaehlen, &Page::OnDimension),
        spaltenHandler(m_grid, kSpalten, zeileAn, [](const Zeile& z) { tichelmannGeaendert(z.tichelmann); }),
        onCommand(Befehl::ZeigeElement, &Page::OnZeigeElement, &Page::OnUpdateZeigeElement),
        cadAbgleichBefehl(),
    };
}

CTichelmann* CPageTichelmann::getTichelmann() const
{
    return elementCast<CTichelmann>(m_pElement);
}

// Rows are looked up by id on each call instead of through kept pointers, so a connection deleted
// since the last load leaves no dangling pointer here. With three rows, -1 and 3 both give null.
CKreisEingang* CPageTichelmann::anschlussAn(int zeile) const
{
    if (!getTichelmann() || zeile < 0 || zeile >= std::ssize(m_anschluesse))
        return nullptr;
    return findElementById<CKreisEingang>(m_anschluesse[zeile]);
}

const CProElement* CPageTichelmann::getRaumDerAktuellenZeile() const
{
    const CKreisEingang* anschluss = anschlussAn(m_grid.GetCurrentRow());
    return anschluss ? anschluss->getVersorgterRaum() : nullptr;
}

void CPageTichelmann::DoDataExchange(CDataExchange& dx)
{
    CFhkGridPage::DoDataExchange(dx);
    CTichelmann* tichelmann = getTichelmann();
    if (!tichelmann)
        return;

    if (dx.isLoading()) {
        m_anschluesse.clear();
        for (const CKreisEingang* anschluss : tichelmann->getAnbindungen())
            m_anschluesse.push_back(anschluss->getId());
        m_cbRaum.fuelle(*tichelmann, tichelmann->getZonen());
        ladeRohr(*tichelmann);
        zeigeInfo(*tichelmann);
    }
    // Runs on loading and saving alike. A changed limit is announced at once, so a later one that
    // is refused does not hide it.
    for (const Grenzwert& grenze : kGrenzwerte) {
        if (DDX_BFText(dx, grenze.control, tichelmann->*grenze.wert))
            tichelmannGeaendert(*tichelmann);
    }
}

void CPageTichelmann::ladeRohr(const CTichelmann& tichelmann)
{
    // Showing the page stores nothing: the calculation loads the pipe system.
    SetDlgItemText(Control::Rohrsystem, matGetSetCategory(tichelmann.getRohrSystem()));
    const CFkhRohr* dimension = tichelmann.findeRohr(tichelmann.durchgehendeDimensionId);
    SetDlgItemText(Control::Dimension, dimension ? dimension->bezeichnung : CString());
    GetDlgItem(Control::DurchgehendeDimension).SetCheck(tichelmann.durchgehendeDimension);
    GetDlgItem(Control::DimensionWaehlen).EnableWindow(tichelmann.durchgehendeDimension);
}

void CPageTichelmann::zeigeInfo(const CTichelmann& tichelmann) const
{
    // Output, flow and spread belong to the heating or the cooling case, as m_bKuehlfall selects;
    // the total pipe length is read without regard to the case.
    const sAnschlussFallDaten& fall = tichelmann.getFallDaten(m_bKuehlfall);
    showMeldungsListe({Format("Wärmeleistung\t%8.0f W"_tr, fall.leistung),
                       Format("Massenstrom\t%8.1f kg/h"_tr, fall.massenstrom),
                       Format("Gesamtrohrlänge \t%8.0f m"_tr, tichelmann.getGesamtRohrlaenge())},
                      {Format("Wärmeleistung nach unten\t%8.0f W"_tr, fall.leistungNachUnten),
                       Format("Spreizung\t%8.0f K"_tr, fall.spreizung)});
}

// Saves the page before the dialog, because the closing reload would otherwise discard entries
// still in the fields. That reload runs after a cancel too.
void CPageTichelmann::OnRohrsystem()
{
    CTichelmann* tichelmann = getTichelmann();
    if (!tichelmann || !UpdatePage(true))
        return;
    CMatTable* bisher = tichelmann->getRohrSystem();
    if (!bisher) {
        showMessage("Das Tichelmannsystem braucht mindestens einen Heizkreis, um das Rohrsystem festzulegen."_tr);
        return;
    }
    if (CRohrDialog dialog(bisher); dialog.DoModal() == IDOK)
        tichelmann->ladeRohrdaten(dialog.m_nSatz);
    UpdatePage(false);
}

void CPageTichelmann::OnDurchgehendeDimension()
{
    // DoDataExchange does not save this check box: ladeRohr only displays the flag, and this
    // handler is where the page stores it.
    if (CTichelmann* tichelmann = getTichelmann()) {
        tichelmann->durchgehendeDimension = GetDlgItem(Control::DurchgehendeDimension).GetCheck();
        tichelmannGeaendert(*tichelmann);
    }
}

void CPageTichelmann::OnDimension()
{
    CTichelmann* tichelmann = getTichelmann();
    if (!tichelmann || !UpdatePage(true))
        return;
    if (const CFkhRohr* rohr =
            frageDimension(*tichelmann, tichelmann->findeRohr(tichelmann->durchgehendeDimensionId))) {
        // Stores the record id instead of the pointer; ladeRohr finds the pipe again through
        // findeRohr.
        tichelmann->durchgehendeDimensionId = rohr->satz;
        tichelmannGeaendert(*tichelmann);
    }
}

void CPageTichelmann::OnZeigeElement()
{
    zeigeElement(getRaumDerAktuellenZeile(), getAktModulId());
}

// Uses the same lookup as OnZeigeElement, so the command is available just when the current row
// leads to a room.
bool CPageTichelmann::OnUpdateZeigeElement() const
{
    return getRaumDerAktuellenZeile() != nullptr;
}
