/*
 * Edits the circuit limits, plate sizes, pipe spacings and default article sets of one build-up,
 * together with the roll planning of the current project. DoDataExchange carries the plain fields
 * both ways and, on loading, refills the lists only when another build-up is shown. The spacing
 * boxes and the two article buttons bypass it: their handlers write to the build-up directly and
 * report the change themselves. ResolveElement takes the element the base page finds, unless
 * zeigeAlsDialog has a dialog open for a particular build-up.
 */
#include "ui/pages/PageSystemparameter.h"

#include "circuits/rolls/RollenPlanung.h"
#include "frame/ElementTyp.h"
#include "koravel/HtProjekt.h"
#include "koravel/StListeManager.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexRegelung.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/BauteilKopfForm.h"
#include "resources/forms/SystemparameterForm.h"
#include "ui/BauteilKopf.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <utility>

using SystemparameterForm::Control;

namespace {

/// Set while the page is open in a dialog.
CBauteilElementFHK* s_pSystemparameterBauteil = nullptr;

CString satzName(const CMatArtikelListe& liste)
{
    return liste.m_quellSatz ? matSetName(liste.m_quellSatz) : CString();
}

/// Stores an entered limit as a whole number, at most `hoechstens`, and shows what was stored.
bool setzeGrenze(CFormWnd& seite, int control, int& grenze, double eingabe, int hoechstens, const CString& meldung)
{
    // An unchanged value is let through even above the limit: a stored 150 with a limit of 120
    // stays 150 without a warning, while a newly entered 160 is reported and becomes 120.
    if (eingabe != grenze && eingabe > hoechstens) {
        showMessage(Format(meldung, hoechstens), MessageKind::Warning);
        eingabe = hoechstens;
    }
    const int vorher = std::exchange(grenze, truncateToInt(eingabe));
    seite.SetDlgItemText(control, CString::number(grenze));
    return grenze != vorher;
}

// The field shows whole millimetres, but the stored value is overwritten only when DDX_Text
// returns true. A size of 12.5 is shown as 12 and keeps its fraction until then.
bool tauscheMass(CDataExchange& dx, int control, double& mass)
{
    int millimeter = truncateToInt(mass);
    if (!DDX_Text(dx, control, millimeter))
        return false;
    mass = millimeter;
    return true;
}

// Clears an element's own article so that the build-up's set applies again; elements without Elex
// data are passed over. The signature fits Vorgabe::zuruecksetzen, which keeps waehleVorgabe
// independent of the element type.
template <class Elex>
void folgeDerVorgabe(const CProElement* element)
{
    if (Elex* daten = Elex::von(element))
        daten->setArtikel({});
}

} // namespace

/// An article set of the build-up that elements of the plant take unless they have their own.
struct CPageSystemparameter::Vorgabe
{
    CMatArtikelListe& liste;
    CString titel;
    CString frage;
    int elementTyp;
    void (*zuruecksetzen)(const CProElement*);
};

CPageSystemparameter::CPageSystemparameter() : CFhkPage(SystemparameterForm::create()) {}

void CPageSystemparameter::zeigeAlsDialog(CBauteilElementFHK& bauteil)
{
    // Restores the previous pointer when the modal dialog returns, even through an exception, so
    // later pages resolve their own element again.
    const QScopedValueRollback gezeigt(s_pSystemparameterBauteil, &bauteil);
    showPageDialog(runtimeClass<CPageSystemparameter>(), "Systemparameter"_tr);
}

void CPageSystemparameter::ResolveElement()
{
    CFhkPage::ResolveElement();
    if (s_pSystemparameterBauteil)
        m_pElement = s_pSystemparameterBauteil;
}

void CPageSystemparameter::OnShowWindow(bool show)
{
    // Forgetting the build-up makes the next load fill the lists anew, even if the same one is
    // shown again with other spacings or rolls.
    m_gefuelltFuer = 0;
    CFhkPage::OnShowWindow(show);
}

CBauteilElementFHK* CPageSystemparameter::getBauteil() const
{
    return elementCast<CBauteilElementFHK>(m_pElement);
}

MessageMap CPageSystemparameter::GetMessageMap()
{
    using Page = CPageSystemparameter;
    return {
        onKillFocus({BauteilKopfForm::Nummer, BauteilKopfForm::Name, Control::Kreislaenge, Control::Druckverlust,
                     Control::PlattenMass1, Control::PlattenMass2},
                    &Page::OnKillFocusEdit),
        onClick({Control::Rollenaufteilung, Control::Rollen, Control::Reihenfolge, Control::Stueckelung},
                &Page::OnKillFocusEdit),
        onSelChange(Control::RolleProEinheit, &Page::OnKillFocusEdit),
        onSelChange(Control::AbstandMin, &Page::OnAbstandMin),
        onSelChange(Control::AbstandMax, &Page::OnAbstandMax),
        onClick(Control::SchrankSetWaehlen, &Page::OnVerteilerSchrankSet),
        onClick(Control::RegelungWaehlen, &Page::OnEinzelraumregelung),
        cadAbgleichBefehl(),
    };
}

void CPageSystemparameter::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::AbstandMin, m_cbAbstandMin);
    DDX_Control(dx, Control::AbstandMax, m_cbAbstandMax);
    DDX_Control(dx, Control::RolleProEinheit, m_cbRolleProEinheit);
    DDX_Control(dx, Control::Rollen, m_lbRollen);
    CFhkPage::DoDataExchange(dx);

    CBauteilElementFHK* bauteil = getBauteil();
    if (!bauteil)
        return;
    if (dx.isLoading()) {
        if (std::exchange(m_gefuelltFuer, bauteil->getId()) != bauteil->getId())
            fuelleListen(*bauteil);
        zeigeAuswahl(*bauteil);
    }
    if (!DDX_BauteilKopf(dx, *bauteil))
        return;

    // Each is announced by itself: a later value may be refused, which ends the exchange.
    const auto melde = [](bool geaendert) {
        if (geaendert) {
            CStListeManager::setNeedToRecalc();
            projektGeaendert();
        }
    };
    melde(tauscheMass(dx, Control::PlattenMass1, bauteil->plattenMass1));
    melde(tauscheMass(dx, Control::PlattenMass2, bauteil->plattenMass2));
    melde(tauscheGrenzen(dx, *bauteil));
    melde(tauscheRollen(dx, *bauteil));
}

void CPageSystemparameter::fuelleListen(const CBauteilElementFHK& bauteil)
{
    for (CComboBox<>* abstaende : {&m_cbAbstandMin, &m_cbAbstandMax}) {
        abstaende->ResetContent();
        // Both boxes get one entry per grid spacing in the same order, so an entry's index is also
        // the position in bauteil.raster, and that index is what the handlers store.
        for (const CFBHRasterdaten& raster : bauteil.raster)
            abstaende->AddString(raster.getText("%g cm"_tr));
    }

    std::vector<CRolle> rollen;
    ladeRohrRollen(rollen, &bauteil, false);
    m_lbRollen.ResetContent();
    for (const CRolle& rolle : rollen)
        m_lbRollen.AddString(
            FormatText("@Rohr-Rollenbezeichnung mit Länge in Meter zur Auswahl@%.0f-Meter Rolle"_tr, rolle.laenge));
    for (const int control : {Control::Rollenaufteilung, Control::Rollen, Control::RolleProEinheit,
                              Control::Reihenfolge, Control::Stueckelung})
        GetDlgItem(control).EnableWindow(!rollen.empty());

    m_cbRolleProEinheit.ResetContent();
    for (const CString& einheit : {"Projekt"_tr, "Geschoss"_tr, "Wohnung"_tr})
        m_cbRolleProEinheit.AddString(einheit);
}

void CPageSystemparameter::zeigeAuswahl(CBauteilElementFHK& bauteil)
{
    // An empty list gives -1, which clears the selection. Otherwise a stored index beyond the end
    // falls on the last entry, such as 9 becoming 5 with six entries.
    const int letztes = m_cbAbstandMin.GetCount() - 1;
    m_cbAbstandMin.SetCurSel(std::min(bauteil.erstesErlaubtesRaster, letztes));
    m_cbAbstandMax.SetCurSel(std::min(bauteil.letztesErlaubtesRaster, letztes));

    for (const int control : {Control::PlattenMass1, Control::PlattenMass2})
        GetDlgItem(control).SetReadOnly(!bauteil.plattenMasseFehlen);

    const CMatArtikelListe& schrankSet = bauteil.getVerteilerSchrankSets();
    SetDlgItemText(Control::SchrankSet, satzName(schrankSet));
    SetDlgItemText(Control::Anschluesse, schrankSet.m_quellSatz ? CString::number(schrankSet.getAnzahl()) : CString());
    SetDlgItemText(Control::Regelung, satzName(bauteil.getEinzelraumregelung()));
}

bool CPageSystemparameter::tauscheGrenzen(CDataExchange& dx, CBauteilElementFHK& bauteil)
{
    double laenge = bauteil.maxKreislaenge;
    double druckverlust = bauteil.maxDruckverlust;
    DDX_BFText(dx, Control::Kreislaenge, laenge);
    DDX_BFText(dx, Control::Druckverlust, druckverlust);

    // Dropping the decimals first lets an entry of 100.7 m pass a limit of 100 m without a
    // warning. Both limits are handled before the results are combined, so a change in one never
    // skips the other.
    const bool neueLaenge =
        setzeGrenze(*this, Control::Kreislaenge, bauteil.maxKreislaenge, std::trunc(laenge), bauteil.absMaxKreislaenge,
                    "Maximal einstellbare Kreislänge (%d m) überschritten !"_tr);
    const bool neuerDruckverlust =
        setzeGrenze(*this, Control::Druckverlust, bauteil.maxDruckverlust, druckverlust, bauteil.absMaxDruckverlust,
                    "Höchste einstellbare Druckverlustgrenze (%d mbar) überschritten !"_tr);
    return neueLaenge || neuerDruckverlust;
}

bool CPageSystemparameter::tauscheRollen(CDataExchange& dx, CBauteilElementFHK& bauteil)
{
    CElexFKHProjekt& projekt = *CElexFKHProjekt::aktuell();
    // These options are kept in the project, the barred rolls in the build-up. Using |= rather
    // than || makes each exchange run even after an earlier one reported a change.
    bool geaendert = DDX_Check(dx, Control::Rollenaufteilung, projekt.rollenPlanung);
    geaendert |= DDX_Check(dx, Control::Reihenfolge, projekt.rollenReihenfolgeBeachten);
    geaendert |= DDX_Check(dx, Control::Stueckelung, projekt.rollenStueckelungZulassen);
    geaendert |= DDX_CBIndex(dx, Control::RolleProEinheit, projekt.rollenModus);

    std::vector<int> gesperrt;
    for (int index = 0; index < m_lbRollen.GetCount(); ++index) {
        // A tick means the roll may be used, while the build-up stores the opposite: with
        // gesperrteRollen {1} and three rolls, rows 0 and 2 are ticked, and saving collects {1}
        // again.
        if (dx.isLoading())
            m_lbRollen.SetCheck(index, std::ranges::count(bauteil.gesperrteRollen, index) == 0);
        else if (!m_lbRollen.GetCheck(index))
            gesperrt.push_back(index);
    }
    // Without its catalogue the build-up shows no rolls, which says nothing about those the user has switched off.
    if (dx.isSaving() && bauteil.datensatz)
        geaendert |= std::exchange(bauteil.gesperrteRollen, gesperrt) != gesperrt;
    return geaendert;
}

void CPageSystemparameter::OnAbstandMin()
{
    // A minimum beyond the maximum is pulled back to it: with index 3 as maximum, choosing 5 gives
    // 3. An unselected maximum, index -1, sets no bound.
    const int groesstes = m_cbAbstandMax.GetCurSel();
    if (groesstes >= 0 && m_cbAbstandMin.GetCurSel() > groesstes)
        m_cbAbstandMin.SetCurSel(groesstes);
    getBauteil()->erstesErlaubtesRaster = m_cbAbstandMin.GetCurSel();
    projektGeaendert();
}

void CPageSystemparameter::OnAbstandMax()
{
    // Here the maximum gives way: choosing 1 with a minimum of 3 selects 3, so the range keeps its
    // order.
    m_cbAbstandMax.SetCurSel(std::max(m_cbAbstandMax.GetCurSel(), m_cbAbstandMin.GetCurSel()));
    getBauteil()->letztesErlaubtesRaster = m_cbAbstandMax.GetCurSel();
    projektGeaendert();
}

void CPageSystemparameter::OnVerteilerSchrankSet()
{
    if (CBauteilElementFHK* bauteil = getBauteil()) {
        waehleVorgabe({bauteil->getVerteilerSchrankSets(), "Wählen Sie ein Verteiler-Schrank-Set"_tr,
                       "Sollen die exisitierenden Verteiler angepasst werden?"_tr, ElementTyp::Verteiler,
                       &folgeDerVorgabe<CElexVerteiler>});
    }
}

void CPageSystemparameter::OnEinzelraumregelung()
{
    if (CBauteilElementFHK* bauteil = getBauteil()) {
        waehleVorgabe({bauteil->getEinzelraumregelung(), "Wählen Sie eine Einzelraumregelung"_tr,
                       "Sollen die exisitierenden Regelungen angepasst werden?"_tr, ElementTyp::Regelung,
                       &folgeDerVorgabe<CElexRegelung>});
    }
}

void CPageSystemparameter::waehleVorgabe(const Vorgabe& vorgabe)
{
    // Pending edits are saved first, and a failed save stops the choice before the dialog opens.
    if (!UpdatePage(true) || !vorgabe.liste.m_quellSatz || !matChooseRecordDialog(vorgabe.liste, vorgabe.titel))
        return;

    // With no circuit zone in the building the elements are reset without asking. Otherwise the
    // user may decline, and they keep their own articles.
    if (!getAktProjekt()->getGebaeude()->findNextElement(ElementTyp::KreisZone) || askYesNo(vorgabe.frage)) {
        for (CProElement* element : getAktProjekt()->getAnlagenWurzel()->descendants(vorgabe.elementTyp)) {
            vorgabe.zuruecksetzen(element);
            element->setModified(Modul::Heizen);
        }
    }
    // The user has confirmed a set by now, so the project is reported as changed even when the
    // existing elements were left alone.
    projektGeaendert();
    UpdatePage(false);
}
