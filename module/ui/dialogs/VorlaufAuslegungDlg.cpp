#include "ui/dialogs/VorlaufAuslegungDlg.h"

#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/views/HostDialoge.h"
#include "koravel/views/ValueExchange.h"
#include "model/ElexFKHProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "pendrix/User.h"
#include "resources/forms/VorlaufAuslegungForm.h"

#include <algorithm>
#include <cmath>

using VorlaufAuslegungForm::Control;

namespace {

/// W/m²; no room's load raises the proposal above this.
constexpr double kHoechsteWaermestromdichte = 100;

// The entries of the last accepted dialog, until the module is unloaded.
double s_dRWert = 0.1;
double s_dWaermestromdichte = kHoechsteWaermestromdichte;
double s_dSpreizung = 5;
double s_dRaumtemperaturHeizen = 20;
double s_dRaumtemperaturKuehlen = 24;

struct Raumlast
{
    const Raum* raum = nullptr;
    double waermestromdichte = 0; ///< W/m²
};

Raumlast findeHoechsteLast(bool kuehlfall)
{
    Raumlast hoechste;
    for (const Raum* raum : getAktProjekt()->getGebaeude()->descendants<Raum>(ElementTyp::Raum)) {
        const double last = raum->getWert(WertId::last(kuehlfall), -1);
        if (raum->hatHeizlastBerechnung() || !std::isfinite(last) || !(raum->getFlaeche() > 0))
            continue;
        if (const double dichte = last / raum->getFlaeche(); dichte > hoechste.waermestromdichte)
            hoechste = {raum, dichte};
    }
    return hoechste;
}

} // namespace

CVorlaufAuslegungDlg::CVorlaufAuslegungDlg(bool kuehlfall)
    : CDialogExt(VorlaufAuslegungForm::create()), m_bKuehlfall(kuehlfall)
{
    m_txtRWert.setZahl(s_dRWert);
    m_txtWaermestromdichte.setZahl(s_dWaermestromdichte);
    m_txtSpreizung.setZahl(s_dSpreizung);
    m_txtRaumtemperatur.setZahl(kuehlfall ? s_dRaumtemperaturKuehlen : s_dRaumtemperaturHeizen);
}

MessageMap CVorlaufAuslegungDlg::GetMessageMap()
{
    using Dialog = CVorlaufAuslegungDlg;
    return {
        onSelChange(Control::System, &Dialog::OnEingabeGeaendert),
        onKillFocus({Control::RWert, Control::Waermestromdichte, Control::Spreizung, Control::Raumtemperatur},
                    &Dialog::OnEingabeGeaendert),
        onSelChange(Control::Abstaende, &Dialog::OnAbstandGewaehlt),
        onClick(Control::LeistungWaehlen, &Dialog::OnLeistungWaehlen),
    };
}

void CVorlaufAuslegungDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::System, m_cbSystem);
    DDX_Control(dx, Control::Abstaende, m_lbAbstaende);
    if (dx.isLoading()) {
        m_txtRWert.normalisiere(2);
        for (CHtZahlText* text : {&m_txtWaermestromdichte, &m_txtSpreizung, &m_txtRaumtemperatur, &m_txtVorlauf})
            text->normalisiere(0);
    }
    DDX_Text(dx, Control::Heizlast, m_strHeizlast);
    DDX_Text(dx, Control::RWert, m_txtRWert);
    DDX_Text(dx, Control::Waermestromdichte, m_txtWaermestromdichte);
    DDX_Text(dx, Control::Raumtemperatur, m_txtRaumtemperatur);
    DDX_Text(dx, Control::Spreizung, m_txtSpreizung);
    DDX_Text(dx, Control::Vorlauf, m_txtVorlauf);
}

void CVorlaufAuslegungDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    const std::vector<CBauteilElementFHK*> bauteile = CElexFKHProjekt::sammleBauteile();
    if (bauteile.empty()) {
        showMessage("Sie müssen zunächst mindestens ein System in die Vorauswahl aufnehmen."_tr);
        EndDialog(IDCANCEL);
        return;
    }
    for (CBauteilElementFHK* bauteil : bauteile)
        m_cbSystem.AddString(bauteil->getBezeichnung() + " : " + bauteil->getTypName(), bauteil);
    m_cbSystem.SetCurSel(0);
    ergebnisseAusHeizlast();
    fuelleAbstaende();
}

void CVorlaufAuslegungDlg::ergebnisseAusHeizlast()
{
    const auto [raum, dichte] = findeHoechsteLast(m_bKuehlfall);
    if (!raum) {
        m_strHeizlast = "Keine Heizlastberechnung vorhanden."_tr;
        return;
    }
    const double temperatur = raum->getTemperatur(m_bKuehlfall).getValue();
    m_strHeizlast = Format("Maximale Wärmestromdichte in Raum:\n%s: %.2f W/m²\nBei Raumtemperatur: %.0f °C"_tr,
                           Format("%s (%s)", raum->getTypName(), raum->getNummer()), dichte, temperatur);
    m_txtWaermestromdichte.setZahl(std::min(dichte, kHoechsteWaermestromdichte));
    m_txtRaumtemperatur.setZahl(temperatur);
}

std::optional<double> CVorlaufAuslegungDlg::vorlaufTemperatur(double q, double sigma, double thetaI, double k,
                                                              bool kuehlfall)
{
    if (!(q > 0 && sigma > 0 && k > 0))
        return std::nullopt;
    // σ·E / (E − 1) with E = exp(σ·K / q), in a form that cannot overflow.
    const double differenz = sigma / -std::expm1(-sigma * k / q);
    const double thetaV = kuehlfall ? thetaI - differenz : thetaI + differenz;
    return std::isfinite(thetaV) ? std::optional(thetaV) : std::nullopt;
}

std::optional<double> CVorlaufAuslegungDlg::vorlaufTemperatur(int rasterIndex) const
{
    const double k = m_cbSystem.GetCurData()->calcLeistung(rasterIndex, m_txtRWert.toDouble(), 0, 0, m_bKuehlfall);
    return vorlaufTemperatur(m_txtWaermestromdichte.toDouble(), m_txtSpreizung.toDouble(),
                             m_txtRaumtemperatur.toDouble(), k, m_bKuehlfall);
}

void CVorlaufAuslegungDlg::fuelleAbstaende()
{
    // Loading rounds the entries, and the list must follow from what the user sees.
    UpdateData(false);

    const int gewaehlt = m_lbAbstaende.GetCurSel();
    m_lbAbstaende.ResetContent();
    const CBauteilElementFHK* bauteil = m_cbSystem.GetCurData();
    for (const int index : bauteil->getRasterIndizes(true)) {
        if (const double abstand = bauteil->getRasterDaten(index).verlegeabstand; abstand > 0)
            m_lbAbstaende.AddString(Format("%.1f\t%.1f", abstand / kMmProCm, vorlaufTemperatur(index).value_or(NAN)),
                                    index);
    }
    m_lbAbstaende.SetCurSel(gewaehlt >= 0 && gewaehlt < m_lbAbstaende.GetCount() ? gewaehlt : 0);
    OnAbstandGewaehlt();
}

void CVorlaufAuslegungDlg::OnAbstandGewaehlt()
{
    if (m_lbAbstaende.GetCurSel() < 0)
        return;
    if (const std::optional<double> vorlauf = vorlaufTemperatur(m_lbAbstaende.GetCurData()))
        m_txtVorlauf.setZahl(std::ceil(*vorlauf));
    else
        m_txtVorlauf = {};
    UpdateData(false);
}

void CVorlaufAuslegungDlg::OnEingabeGeaendert()
{
    UpdateData(true);
    fuelleAbstaende();
}

void CVorlaufAuslegungDlg::OnLeistungWaehlen()
{
    UpdateData(true);
    if (double dichte = 0; waehleLeistung(dichte, false, false, 0)) {
        m_txtWaermestromdichte.setZahl(dichte);
        fuelleAbstaende();
    }
}

bool CVorlaufAuslegungDlg::PreTranslateMessage(KeyMessage& message)
{
    if (!message.pressed(Qt::Key_F8) || GetFocusId() != Control::RWert)
        return false;
    if (const CHtZahlText gewaehlt(waehleStandardwert('R')); !gewaehlt.isEmpty()) {
        m_txtRWert = gewaehlt;
        fuelleAbstaende();
    }
    return true;
}

int CVorlaufAuslegungDlg::findeUnzulaessigeEingabe() const
{
    if (!(m_txtWaermestromdichte.toDouble() > 0))
        return Control::Waermestromdichte;
    if (!(m_txtSpreizung.toDouble() > 0))
        return Control::Spreizung;
    if (m_lbAbstaende.GetCurSel() >= 0 && !vorlaufTemperatur(m_lbAbstaende.GetCurData()))
        return Control::Abstaende;
    if (!m_txtVorlauf.isVariable() && !parseNumber(m_txtVorlauf.getText()))
        return Control::Vorlauf;
    return 0;
}

void CVorlaufAuslegungDlg::OnOK()
{
    UpdateData(true);
    if (const int control = findeUnzulaessigeEingabe()) {
        showMessage(control == Control::Abstaende
                        ? "Für diesen Verlegeabstand lässt sich keine Vorlauftemperatur berechnen."_tr
                        : "Eingegebener Wert ist unzulässig"_tr,
                    MessageKind::Warning);
        GetDlgItem(control).SetFocus();
        return;
    }
    s_dRWert = m_txtRWert.toDouble();
    s_dWaermestromdichte = m_txtWaermestromdichte.toDouble();
    s_dSpreizung = m_txtSpreizung.toDouble();
    (m_bKuehlfall ? s_dRaumtemperaturKuehlen : s_dRaumtemperaturHeizen) = m_txtRaumtemperatur.toDouble();
    EndDialog(IDOK);
}
