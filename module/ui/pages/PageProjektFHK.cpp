/*
 * Edits the project's design defaults for the heating or cooling case and connects the page's
 * controls with their handlers. DoDataExchange moves the options, flow temperature and spreads
 * between page and project, after ladeFall has adapted lists and visibility to the case. A typed
 * flow temperature takes its own path through OnKillFocusVorlauftemperatur, because the
 * distributors may have to follow it. Handlers that change project data behind the fields reload
 * the page with UpdatePage(false), so that the next exchange does not write back old text.
 */
#include "ui/pages/PageProjektFHK.h"

#include "circuits/editing/Optimierung.h"
#include "circuits/results/Ergebnisse.h"
#include "exchange/sync/AltesCadUpdate.h"
#include "exchange/sync/CadSyncMenue.h"
#include "exchange/web/WebImport.h"
#include "frame/ElementTyp.h"
#include "frame/Schalter.h"
#include "koravel/Etiketten.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VerteilerElement.h"
#include "koravel/views/HostDialoge.h"
#include "model/ElexFKHProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/ProjektForm.h"
#include "ui/dialogs/GrenzOfTempDlg.h"
#include "ui/dialogs/VorlaufAuslegungDlg.h"

#include <algorithm>
#include <utility>

using ProjektForm::Control;

namespace {

constexpr double kMinVorlaufHeizen = 15;             // °C
constexpr double kMaxVorlaufHeizen = 90;             // °C
constexpr double kKleinsteSpreizung = 2;             // K
constexpr double kGroessteSpreizung = 90;            // K
constexpr double kMaxFoerderhoehenreserve = 9999999; // m

CProElement* gebaeude()
{
    return getAktProjekt()->getGebaeude();
}

/// °C; there is no bound in the cooling case.
struct Vorlaufbereich
{
    double min;
    double max;
};

Vorlaufbereich vorlaufbereich(bool kuehlfall)
{
    // The bounds are numbers in this case too, so callers can compare and widen them without
    // asking for the case.
    if (kuehlfall)
        return {-tavUnits::kUndefined, tavUnits::kUndefined};
    return {kMinVorlaufHeizen, kMaxVorlaufHeizen};
}

// Condition of the Optimieren command: without a circuit zone in the building there is nothing to
// optimise.
bool hatKreiszonen()
{
    return gebaeude()->findNextElement(ElementTyp::KreisZone) != nullptr;
}

} // namespace

CPageProjektFHK::CPageProjektFHK() : CFhkPage(ProjektForm::create()) {}

void CPageProjektFHK::zeigeAlsDialog()
{
    showPageDialog(runtimeClass<CPageProjektFHK>(), "Systemvorauswahl"_tr);
}

MessageMap CPageProjektFHK::GetMessageMap()
{
    using Page = CPageProjektFHK;
    return {
        onSelChange(Control::Hersteller, &Page::OnSelchangeHersteller),
        onClick({Control::Boden, Control::Decke, Control::Wand}, &Page::OnBauteilArt),
        onSelChange(Control::Systemgruppe, &Page::OnSelchangeSystemgruppe),
        onSelChange(Control::System, &Page::OnSelchangeSystem),
        onSelChange(Control::Rohr, &Page::OnSelchangeRohr),
        onClick(Control::Hinzufuegen, &Page::OnSystemHinzufuegen),
        onClick(Control::Entfernen, &Page::OnSystemEntfernen),
        onSelChange(Control::Systeme, &Page::OnSelchangeSysteme),
        onClick(Control::Systemparameter, &Page::OnSystemparameter),
        onClick(Control::EstrichZusatzmittel, &Page::OnEstrichZusatzmittel),

        onKillFocus(Control::Vorlauf, &Page::OnKillFocusVorlauftemperatur),
        onClick(Control::VorlaufAuslegung, &Page::OnVorlaufAuslegung),
        onKillFocus({Control::MinSpreizung, Control::MaxSpreizung}, &Page::OnKillFocusEdit),
        onKillFocus({Control::Anbindelaenge, Control::Foerderhoehenreserve}, &Page::OnOptionGeaendert),
        onSelChange(Control::Ventileinstellung, &Page::OnOptionGeaendert),
        onClick({Control::MaterialDetailliert, Control::VerteilerProEinheit, Control::RandzonenEigeneKreise},
                &Page::OnOptionGeaendert),
        onClick(Control::Grenztemperaturen, &Page::OnGrenztemperaturen),
        onClick(Control::Temperaturen, [] { zeigeProjektvariablen(Projektvariablen::Temperaturen); }),
        onClick(Control::RWerte, [] { zeigeProjektvariablen(Projektvariablen::RWerte); }),
        onClick(Control::Raumvorlagen, [] { zeigeProjektvariablen(Projektvariablen::Raumvorlagen); }),

        onCommand(Befehl::WebImport, &Page::OnWebImport),
        onCommand(Befehl::Optimieren, &Page::OnOptimieren, &hatKreiszonen),
        onCommand(Befehl::GeheZuSystem, &Page::OnGeheZuSystem, &Page::getAktBauteil),
        zubehoerBefehl(),
        onCommand(Befehl::Etiketten, &Page::OnEtiketten),
        cadAbgleichBefehl({}, &Page::OnAlterCadAbgleich),
    };
}

void CPageProjektFHK::OnInitialUpdate()
{
    // The controls must be attached before fuelleHersteller fills the first of the lists.
    m_bild.SubclassDlgItem(Control::Bild, *this);
    m_auswahl.m_cbHersteller.SubclassDlgItem(Control::Hersteller, *this);
    m_auswahl.m_cbSystemgruppe.SubclassDlgItem(Control::Systemgruppe, *this);
    m_auswahl.m_cbSystem.SubclassDlgItem(Control::System, *this);
    m_auswahl.m_cbRohr.SubclassDlgItem(Control::Rohr, *this);
    m_lbSysteme.SubclassDlgItem(Control::Systeme, *this);
    m_cbVentileinstellung.SubclassDlgItem(Control::Ventileinstellung, *this);

    m_auswahl.fuelleHersteller();
    // Called directly to bring the add button and the picture in line with the initial choice.
    OnSelchangeRohr();
}

void CPageProjektFHK::DoDataExchange(CDataExchange& dx)
{
    CFhkPage::DoDataExchange(dx);
    CElexFKHProjekt* daten = CElexFKHProjekt::aktuell();
    if (!daten)
        return;
    // Must come before the exchange of the fields: it refills the valve list, and an index set
    // earlier would be lost with the old entries.
    if (dx.isLoading())
        ladeFall();

    // Marked at once, since a later value may be refused and end the exchange.
    const auto merke = [](bool geaendert) {
        if (geaendert)
            projektGeaendert();
    };
    DDX_Radio(dx, Control::Boden, m_auswahl.m_nBauteilArt);
    merke(DDX_CBIndex(dx, Control::Ventileinstellung, daten->ventilEinstellung));
    merke(DDX_Check(dx, Control::MaterialDetailliert, daten->materialDetailliert));
    merke(DDX_Check(dx, Control::VerteilerProEinheit, daten->verteilerProEinheit));
    merke(DDX_Check(dx, Control::RandzonenEigeneKreise, daten->randzonenEigeneKreise));
    // While the field is hidden, the stored reserve is left alone.
    if (GetDlgItem(Control::Foerderhoehenreserve).IsWindowVisible())
        merke(tavUnits::ddx(dx, Control::Foerderhoehenreserve, daten->foerderhoehenReserve, usPumpenFoerderHoehe, 0,
                            kMaxFoerderhoehenreserve));
    merke(DDX_Text(dx, Control::Anbindelaenge, daten->mittlereAnbindelaenge));
    merke(tauscheVorlauf(dx, *daten));

    // With a stored minimum of 5 K the maximum may lie between 5 and 90. With a stored minimum of
    // 120 the lower bound becomes min(120, 90) = 90, so that 90 can still be entered.
    AuslegungsDaten& fall = daten->getAuslegungsDaten(m_bKuehlfall);
    // An import or the flow-temperature dialog may have stored any spread. It must not leave the other one a range
    // that no entry can meet, for then the page could never be left.
    merke(tauscheSpreizung(dx, Control::MaxSpreizung, fall.maxSpreizung,
                           std::min(fall.minSpreizung, kGroessteSpreizung), kGroessteSpreizung));
    // Checked against the maximum that the call before may just have stored, so the order of the
    // two matters when both fields were changed. A stored maximum of 1 K gives the range 2 to 2
    // instead of an impossible 2 to 1.
    merke(tauscheSpreizung(dx, Control::MinSpreizung, fall.minSpreizung, kKleinsteSpreizung,
                           std::max(fall.maxSpreizung, kKleinsteSpreizung)));
}

void CPageProjektFHK::ladeFall()
{
    // The web import is shown for cooling only, the flow-temperature dialog for heating only.
    showPageCommand(Befehl::WebImport, m_bKuehlfall);
    GetDlgItem(Control::VorlaufAuslegung).ShowWindow(!m_bKuehlfall);
    GetDlgItem(Control::Foerderhoehenreserve).ShowWindow(Schalter::istGesetzt(Schalter::Pumpensysteme));

    // Refilled on each load because the first text names the current case. The position of a text
    // is the value stored in ventilEinstellung, so the order must not change.
    m_cbVentileinstellung.ResetContent();
    for (const char* text : {m_bKuehlfall ? "nur für Kühlen" : "nur für Heizen", "Mischbetrieb",
                             "Mischb. - Vorr. Heizen", "Mischb. - Vorr. Kühlen"})
        m_cbVentileinstellung.AddString(TranslateText(text));

    // The cascade remembers the case it was filled for. A reload within the same case therefore
    // leaves the user's unfinished choice from the catalogue as it is.
    if (m_auswahl.kuehlfall != m_bKuehlfall)
        zeigeAuswahlDesFalls();
    fuelleSystemliste();
    getErgebnisseBauteile(gebaeude(), m_bKuehlfall);
}

bool CPageProjektFHK::tauscheVorlauf(CDataExchange& dx, CElexFKHProjekt& daten) const
{
    double vorlauf = daten.getVorlaufTemperatur(m_bKuehlfall);
    // The flow-temperature dialog and an import may store a value outside the range. Unchanged, it must not keep the
    // user from leaving the page.
    const Vorlaufbereich bereich = vorlaufbereich(m_bKuehlfall);
    // In heating a stored 95 °C widens the upper bound to max(90, 95) = 95: the value passes
    // unchanged, while 96 is refused. With a stored 40 °C the range remains 15 to 90.
    if (!tavUnits::ddx(dx, Control::Vorlauf, vorlauf, usTemperaturMedien, std::min(bereich.min, vorlauf),
                       std::max(bereich.max, vorlauf)))
        return false;
    daten.setVorlaufTemperatur(vorlauf, m_bKuehlfall);
    return true;
}

bool CPageProjektFHK::tauscheSpreizung(CDataExchange& dx, int control, double& spreizung, double min, double max) const
{
    // The value is written through the reference before the rooms are optimised, as the
    // optimisation is meant to run with the new spread. If both spreads change in one exchange, it
    // runs for each of them.
    if (!tavUnits::ddx(dx, control, spreizung, usTemperaturDiff, min, max))
        return false;
    optimiereAlleRaeume(gebaeude(), OptimierungsModus::Spreizung, m_bKuehlfall);
    return true;
}

void CPageProjektFHK::OnKillFocusVorlauftemperatur()
{
    const CString text = GetDlgItemText(Control::Vorlauf);
    const double gespeichert = CElexFKHProjekt::aktuell()->getVorlaufTemperatur(m_bKuehlfall);
    const double eingabe = tavUnits::targetString2Base(text, usTemperaturMedien, 0);
    // Compares the texts, not the numbers, because the field may show a rounded value. If a stored
    // 38.46 appears as 38.5, merely passing through the field must not store 38.5. An entry that
    // reads as 0 counts as none, and the reload brings back the stored temperature.
    if (eingabe == 0 || text == tavUnits::base2TargetString(gespeichert, usTemperaturMedien)) {
        UpdatePage(false);
        return;
    }
    // Taken over, a value that the page's own exchange refuses would keep the user on the page.
    if (const Vorlaufbereich bereich = vorlaufbereich(m_bKuehlfall); eingabe < bereich.min || eingabe > bereich.max) {
        showMessage(tavUnits::rangeMessage(usTemperaturMedien, bereich.min, bereich.max), MessageKind::Warning);
        GetDlgItem(Control::Vorlauf).SetFocus();
        return;
    }
    aendereVorlauftemperatur(eingabe);
    UpdatePage(false);
}

void CPageProjektFHK::aendereVorlauftemperatur(double neu) const
{
    CElexFKHProjekt& daten = *CElexFKHProjekt::aktuell();
    // Keeps the question below from appearing again when the temperature has not changed.
    if (neu == daten.getVorlaufTemperatur(m_bKuehlfall))
        return;
    // The project's default is stored before the question, so answering no spares the distributors
    // but does not undo the new default.
    daten.setVorlaufTemperatur(neu, m_bKuehlfall);
    projektGeaendert();

    CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    if (!anlage)
        return;
    const auto verteiler = anlage->descendants<CVerteilerElement>(ElementTyp::Verteiler);
    // The user is asked only if at least one distributor already supplies a zone. Distributors
    // without zones take the new temperature without a question.
    const bool versorgenZonen = std::ranges::any_of(verteiler, [](const CProElement* element) {
        return element->findNextElement(ElementTyp::RefKreisZone) != nullptr;
    });
    if (versorgenZonen &&
        !askYesNo("Sollen die existierenden Verteiler auf die neue Vorlauftemperatur gesetzt werden?"_tr))
        return;
    for (CVerteilerElement* element : verteiler)
        element->setVorlaufTemperatur(neu, m_bKuehlfall);
    // Once for the whole plant, after the last distributor has its temperature.
    anlage->setModified(Modul::Heizen, true);
}

void CPageProjektFHK::OnVorlaufAuslegung()
{
    // A refused entry must not keep the user from the dialog that would replace it.
    UpdatePage(true);
    CVorlaufAuslegungDlg dialog(m_bKuehlfall);
    if (dialog.DoModal() != IDOK)
        return;
    double& minSpreizung = CElexFKHProjekt::aktuell()->getAuslegungsDaten(m_bKuehlfall).minSpreizung;
    // The exchange stores the new spread in any case and returns the former one, so going from 5
    // to 8 marks the project as changed and 8 to 8 does not.
    if (std::exchange(minSpreizung, dialog.getSpreizung()) != dialog.getSpreizung())
        projektGeaendert();
    // Takes the same way as a typed temperature, including the question about the distributors,
    // but without the range check of the typed entry.
    aendereVorlauftemperatur(dialog.getVorlauf());
    UpdatePage(false);
}

void CPageProjektFHK::OnGrenztemperaturen()
{
    CGrenzOfTempDlg(CElexFKHProjekt::aktuell(), m_bKuehlfall).DoModal();
}

void CPageProjektFHK::OnGeheZuSystem()
{
    // No check for null here, since the command is registered with getAktBauteil as its condition.
    zeigeElement(getAktBauteil(), Modul::Bauteile);
}

void CPageProjektFHK::OnEtiketten()
{
    erstelleEtiketten(modulCode(m_bKuehlfall));
}

void CPageProjektFHK::OnOptimieren()
{
    optimiereAlleRaeume(gebaeude(), OptimierungsModus::Fragen, m_bKuehlfall);
    // The optimisation concerns rooms that other views may show, so these are renewed along with
    // the page.
    updateAllViews();
    UpdatePage(false);
}

void CPageProjektFHK::OnWebImport()
{
    webAuslegungImportieren();
    UpdatePage(false);
}

void CPageProjektFHK::OnAlterCadAbgleich()
{
    unsigned flags = 0;
    // Leaving the menu without a choice returns before the drawing or the project is touched.
    if (!zeigeCadSyncMenue(flags))
        return;
    aktualisiereRaumbauteileInCad(*gebaeude(), m_bKuehlfall, flags);
    projektGeaendert();
    UpdatePage(false);
}
