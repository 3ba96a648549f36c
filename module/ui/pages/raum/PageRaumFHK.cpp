/*
 * Shows the load balance, temperature, thermostat and circuits of one room and writes entries back
 * to it. Each load calls binde, which derives m_pRaumDaten and m_pRaum from the current element;
 * both may be null, so handlers check m_pRaum before they use either. The edits for load and
 * target output go through text members, and leaving an edit changes the model only if the number
 * differs from the one shown. Changes then end in zeigeAenderung, or in verteileUndZeige when the
 * output must first be distributed anew.
 */
#include "ui/pages/raum/PageRaumFHK.h"

#include "circuits/editing/Optimierung.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "koravel/views/HostDialoge.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexRegelung.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/forms/RaumForm.h"
#include "ui/pages/raum/RaumEingaben.h"

using RaumForm::Control;

namespace {

// Names a title control with its text for heating and for cooling. The texts are kept untranslated
// and go through TranslateText when ladeBilanz sets them.
struct FallTitel
{
    int control;
    const char* heizen;
    const char* kuehlen;
};

constexpr FallTitel kFallTitel[] = {
    {Control::BereinigteLastTitel, "bereinigte Heizlast Phi*", "bereinigte Kühllast Phi*"},
    {Control::HeizkoerperTitel, "Phi-ist Heizkörper", "Phi-ist Sonstige"},
    {Control::SollLeistungTitel, "Phi-Soll Flächenheizung", "Phi-Soll Flächenkühlung"},
    {Control::IstLeistungTitel, "Phi-ist Flächenheizung", "Phi-ist Flächenkühlung"},
};

CString ganzeWatt(double leistung)
{
    // An edit thus holds whole watts: 1234.6 is shown as 1235. leseGeaenderteLeistung compares
    // with this shown number, so leaving the edit untouched does not turn the rounding into an
    // entry.
    return Format("%.0f", roundToDecimals(leistung, 0));
}

CString masseText(double breite, double laenge)
{
    return Format("%s x %s", CHtWert(WertArt::Laenge, breite).getText(), CHtWert(WertArt::Laenge, laenge).getText());
}

QFont wertSchrift(bool vorgegeben)
{
    // Values set by the user stand out from computed ones by their font.
    return vorgegeben ? getHervorhebungsFont() : getStandardFont();
}

void tauscheLeistung(CDataExchange& dx, int control, CHtZahlText& leistung)
{
    // The exchange works on a copy, which is checked before it is written to the member.
    CHtZahlText eingabe = leistung;
    if (DDX_Text(dx, control, eingabe) && !istZulaessigeGroesse(eingabe.toDouble()))
        dx.Fail(control, "Eingegebener Wert ist unzulässig"_tr);
    leistung = eingabe;
}

} // namespace

CPageRaumFHK::CPageRaumFHK() : CFhkGridPage(RaumForm::create()) {}

MessageMap CPageRaumFHK::GetMessageMap()
{
    using Page = CPageRaumFHK;
    // A change through a column's setter ends in zeigeAenderung, like the other changes of the
    // room. When the grid loses its current cell, the results are shown for row -1.
    return {
        onKillFocus(Control::BereinigteLast, &Page::OnKillFocusBereinigteLast),
        onKillFocus(Control::SollLeistung, &Page::OnKillFocusSollLeistung),
        onKillFocus(Control::RaumTemperatur, &Page::OnKillFocusEdit),
        onClick(Control::LastEingabe, &Page::OnLastEingabe),
        onClick(Control::RaumMasse, &Page::OnRaumMasse),
        onSelChange(Control::Raumthermostat, &Page::OnRaumthermostatGewaehlt),
        onClick(Control::GlobaleEinstellung, &Page::OnGlobaleEinstellung),
        onClick(Control::Ansichtsoptionen, &Page::OnAnsichtsoptionen),

        onGrid(ZGN_GETVALUE, &Page::OnGridGetValue),
        onGrid(ZGN_CELLTIP, &Page::OnCellTip),
        onGrid(ZGN_ROWCHANGE, &Page::OnGridRowChange),
        onGrid(ZGN_NOCURRENTCELL, [this](ZestorGridNotify&) { zeigeErgebnisse(-1); }),
        onGrid(ZGN_RCLICK, &Page::OnGridRightClick),
        onGrid(ZGN_DELETEROWS, &Page::OnGridDeleteRows),
        onGrid({ZGN_CELLBUTTON, ZGN_DBLCLK}, &Page::OnGridCellButton),
        spaltenHandler(
            m_grid, raumSpalten(), [this](int row) { return zeileAn(row); },
            [this](const RaumZeile&) { zeigeAenderung(); }),

        onCommand(Befehl::NeueKreise, [this] { zeigeKontextmenue(m_grid.GetCurrentRow(), {}); }),
        onCommand(Befehl::Optimieren, &Page::OnOptimieren, &Page::hatKreiszonen),
        onCommand(Befehl::Auswahl, &Page::OnAuswahl),
        onCommand(Befehl::GeheZuAnschluss, &Page::OnGeheZuAnschluss, &Page::kannZuAnschlussGehen),
        onCommand(Befehl::Flaechenanteile, &Page::OnFlaechenanteile, &Page::hatFlaechenanteile),
        onCommand(Befehl::Uebergangsmaterial, &Page::OnUebergangsmaterial, &Page::hatUebergangsmaterial),
        zubehoerBefehl(),
        cadBefehle(),
    };
}

void CPageRaumFHK::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    m_cbRaumthermostat.SubclassDlgItem(Control::Raumthermostat, *this);
    richteSpaltenEin();
}

void CPageRaumFHK::OnShowWindow(bool show)
{
    CFhkGridPage::OnShowWindow(show);
    // On hiding, the page binds again, which drops the state of the rows and follows the element
    // as it is now.
    if (!show)
        binde();
}

bool CPageRaumFHK::PreTranslateMessage(KeyMessage& message)
{
    constexpr std::pair<Qt::Key, int> kTasten[] = {
        {Qt::Key_F3, Befehl::Beschriften}, {Qt::Key_F8, Befehl::Auswahl}, {Qt::Key_F10, Befehl::Zeichnen}};
    for (const auto& [taste, befehl] : kTasten) {
        if (message.pressed(taste)) {
            PostCommand(befehl);
            return true;
        }
    }
    // F9 acts on release, unlike the keys of the table above, which act when pressed.
    if (message.released(Qt::Key_F9)) {
        PostCommand(getMassBefehl());
        return true;
    }
    // Return becomes Tab and, with the result false, goes on through the usual handling. The focus
    // leaves the edit, and its handler takes the entry.
    if (message.pressed(Qt::Key_Return))
        message.key = Qt::Key_Tab;
    return false;
}

void CPageRaumFHK::DoDataExchange(CDataExchange& dx)
{
    CFhkGridPage::DoDataExchange(dx);
    // Has to come before the check of m_pRaum, which it sets. Saving does not bind again, so
    // entries go to the room for which they were shown.
    if (dx.isLoading())
        binde();
    if (!m_pRaum)
        return;
    // Loading fills the members first, because the exchanges below put those members into the
    // edits.
    if (dx.isLoading()) {
        ladeBilanz();
        ladeRaumthermostat();
        zeigeErgebnisse(m_grid.GetCurrentRow());
    }
    tauscheLeistung(dx, Control::BereinigteLast, m_txtBereinigteLast);
    tauscheLeistung(dx, Control::SollLeistung, m_txtSollLeistung);
    tauscheRaumTemperatur(dx);
}

void CPageRaumFHK::binde()
{
    m_pRaumDaten = CElexFKHRaum::von(m_pElement);
    Raum* raum = m_pRaumDaten ? m_pRaumDaten->getRaum() : nullptr;
    // Reset on each binding, even for the same room, as its rows may have changed.
    m_zeilenStand.reset();
    // The scroll position is touched only when the room is another one, so a reload after an entry
    // leaves the grid where it was.
    if (std::exchange(m_pRaum, raum) != raum)
        m_grid.SetTopRow(-1);
}

void CPageRaumFHK::ladeBilanz()
{
    // Expects both pointers to be set, which DoDataExchange has checked.
    const CElexFKHRaum& daten = *m_pRaumDaten;
    m_raumTemperatur = m_pRaum->getTemperatur(m_bKuehlfall);
    m_txtBereinigteLast.assign(ganzeWatt(daten.getBereinigteLast(m_bKuehlfall)));
    m_txtSollLeistung.assign(ganzeWatt(daten.getSollLeistungFlaechenheizung(m_bKuehlfall)));
    SetDlgItemText(Control::LeistungHeizkoerper, ganzeWatt(daten.getLeistungHeizkoerper(m_bKuehlfall)));
    SetDlgItemText(Control::IstLeistung, ganzeWatt(daten.getIstLeistungFlaechenheizung(m_bKuehlfall)));
    SetDlgItemText(Control::Ueberdeckung, ganzeWatt(daten.getUeberdeckung(m_bKuehlfall)));
    SetDlgItemText(Control::MasseInnen, masseText(m_pRaum->breite.getValue(), m_pRaum->laenge.getValue()));
    SetDlgItemText(Control::MasseAussen, masseText(m_pRaum->bodenBreite, m_pRaum->bodenLaenge));

    for (const FallTitel& titel : kFallTitel)
        SetDlgItemText(titel.control, TranslateText(m_bKuehlfall ? titel.kuehlen : titel.heizen));
    GetDlgItem(Control::LeistungHeizkoerper).EnableWindow(!m_bKuehlfall);
    GetDlgItem(Control::SollLeistung).SetFont(wertSchrift(daten.isSollLeistungVorgegeben(m_bKuehlfall)));
    GetDlgItem(Control::BereinigteLast).SetFont(wertSchrift(daten.isLastManuell(m_bKuehlfall)));
    // The load can be typed only while it is unknown for this case. setzeLastManuell checks the
    // same condition again before it stores a value.
    GetDlgItem(Control::BereinigteLast).SetReadOnly(!daten.isLastUnbekannt(m_bKuehlfall));
    GetDlgItem(Control::LastEingabe).EnableWindow(daten.isLastUnbekannt(m_bKuehlfall));
}

void CPageRaumFHK::ladeRaumthermostat()
{
    std::vector<MatRecord> thermostate;
    CElexRegelung* regelung = m_pRaumDaten->getRegelung();
    if (regelung)
        regelung->fuelleRaumthermostate(thermostate);
    // With false the room's data give the thermostat in force, with true only the room's own, 0
    // meaning none. Without a control system both count as missing: the list stays empty, and
    // combo box and check box are disabled.
    const MatRecord geltender = regelung ? m_pRaumDaten->getRaumthermostat(false) : 0;
    const bool hatEigenen = regelung && m_pRaumDaten->getRaumthermostat(true) != 0;

    m_cbRaumthermostat.ResetContent();
    for (const MatRecord thermostat : thermostate)
        m_cbRaumthermostat.AddString(matGetRecordText(thermostat), thermostat);
    m_cbRaumthermostat.SelectData(geltender);
    // While the room follows the global setting, the box shows the thermostat in force but cannot
    // be changed.
    m_cbRaumthermostat.EnableWindow(hatEigenen);
    GetDlgItem(Control::GlobaleEinstellung).EnableWindow(geltender != 0);
    GetDlgItem(Control::GlobaleEinstellung).SetCheck(!hatEigenen);
}

void CPageRaumFHK::tauscheRaumTemperatur(CDataExchange& dx)
{
    // Only a true result of the exchange goes on to the room. As this runs inside DoDataExchange,
    // it leaves out UpdatePage, which would start another exchange; that is why it does not end in
    // zeigeAenderung.
    if (!DDX_HtWert(dx, Control::RaumTemperatur, m_raumTemperatur))
        return;
    m_pRaum->getTemperatur(m_bKuehlfall) = m_raumTemperatur;
    m_pRaum->setModified(0, true);
    erneuereKreisErgebnisse(*m_pRaum);
    projektGeaendert();
}

void CPageRaumFHK::zeigeAenderung()
{
    // Also works without a room; then only the project is reported as changed and the page loaded
    // again.
    if (m_pRaum)
        erneuereKreisErgebnisse(*m_pRaum);
    projektGeaendert();
    UpdatePage(false);
}

void CPageRaumFHK::verteileUndZeige()
{
    // Needs a bound room. The distribution comes first, so that the refreshed results already rest
    // on it.
    m_pRaumDaten->verteileLeistung(m_bKuehlfall, Verteilung::GeaenderteBerechnen);
    zeigeAenderung();
}

std::optional<double> CPageRaumFHK::leseGeaenderteLeistung(const CHtZahlText& text)
{
    // The old number must be read before UpdatePage(true), which overwrites the member that text
    // refers to. If 1235 was shown and 1300 is typed, the result is 1300; an unchanged 1235 or a
    // failed exchange gives nothing.
    const double vorher = text.toDouble();
    if (!m_pRaum || !UpdatePage(true) || !dblDiffer(text.toDouble(), vorher, kZeroTolerance))
        return std::nullopt;
    return text.toDouble();
}

void CPageRaumFHK::setzeLastManuell(double last)
{
    if (!m_pRaumDaten->isLastUnbekannt(m_bKuehlfall))
        return;
    m_pRaumDaten->setLastManuell(last, m_bKuehlfall);
    // A target output set by the user does not follow the load, so a refresh is enough. Otherwise
    // the target may change with the load, and the output is distributed anew.
    if (m_pRaumDaten->isSollLeistungVorgegeben(m_bKuehlfall))
        zeigeAenderung();
    else
        verteileUndZeige();
}

void CPageRaumFHK::OnKillFocusBereinigteLast()
{
    if (const std::optional<double> last = leseGeaenderteLeistung(m_txtBereinigteLast))
        setzeLastManuell(*last);
}

void CPageRaumFHK::OnKillFocusSollLeistung()
{
    if (const std::optional<double> leistung = leseGeaenderteLeistung(m_txtSollLeistung)) {
        // The target is stored before the distribution, which works towards it.
        m_pRaumDaten->setSollLeistung(*leistung, m_bKuehlfall);
        verteileUndZeige();
    }
}

void CPageRaumFHK::OnLastEingabe()
{
    double last = 0;
    // Pending input is finished before the dialogue opens, and the load is stored only if a choice
    // was made. The floor area goes along as an argument for the choice.
    if (m_pRaum && FinishInput() && waehleLeistung(last, m_bKuehlfall, true, m_pRaum->getFlaeche()))
        setzeLastManuell(last);
}

void CPageRaumFHK::OnRaumMasse()
{
    // New room dimensions can change the areas, so the output is distributed again once the
    // dialogue reports a change.
    if (m_pRaum && FinishInput() && bearbeiteElement(m_pRaum))
        verteileUndZeige();
}

void CPageRaumFHK::OnRaumthermostatGewaehlt()
{
    const MatRecord thermostat = m_cbRaumthermostat.GetCurData();
    // Without a selection, or when the room already has this thermostat as its own, nothing is
    // stored and the project is not reported as changed.
    if (!m_pRaum || thermostat == 0 || thermostat == m_pRaumDaten->getRaumthermostat(true))
        return;
    m_pRaumDaten->setRaumthermostat(thermostat);
    projektGeaendert();
}

void CPageRaumFHK::OnGlobaleEinstellung()
{
    if (m_pRaum && m_pRaumDaten->getRegelung()) {
        const bool global = GetDlgItem(Control::GlobaleEinstellung).GetCheck();
        // 0 removes the room's own thermostat, so the global one applies. Switching the global
        // setting off makes the thermostat in force the room's own, so the room keeps the same
        // device until another is chosen.
        m_pRaumDaten->setRaumthermostat(global ? 0 : m_pRaumDaten->getRaumthermostat(false));
        projektGeaendert();
    }
    // Runs in any case: it unlocks or locks the combo box, and it sets the check box back when
    // nothing could be changed.
    UpdatePage(false);
}
