/*
 * Lets the user choose plate, pipe and screed additive of a plate system from the catalogue.
 * Loading fills the three lists from the component in that order, as the pipes depend on the
 * selected plate. A new plate refills the pipes and ends in OnRohr, the one place where plate and
 * pipe are written to the component, always together. The screed additive is independent of both
 * and is stored by its own handler.
 */
#include "ui/pages/PageOldFhSystem.h"

#include "koravel/Host.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/BauteilKopfForm.h"
#include "resources/forms/OldFhSystemForm.h"
#include "ui/BauteilKopf.h"
#include "ui/SystemBild.h"

#include <algorithm>
#include <map>

using OldFhSystemForm::Control;

namespace {

// Plates marked as internal appear in internal mode only. For walls and ceilings the plate must
// carry the matching flag. In the remaining case a plate without any of the three flags is offered
// too: flags of 0 pass for a floor but not for a wall, while a plate flagged for walls alone is
// left out for a floor.
bool istAngeboten(int flags, int art)
{
    if ((flags & SystemFlag::Intern) && !isInternerModus())
        return false;
    switch (art) {
    case BauteilArt::Wand:
        return flags & PlattenFlag::Wand;
    case BauteilArt::Decke:
        return flags & PlattenFlag::Decke;
    default:
        return (flags & PlattenFlag::Boden) || !(flags & (PlattenFlag::Wand | PlattenFlag::Decke));
    }
}

/// By their place in the list. A plate without one follows those before it; of two with the same, the later counts.
std::map<long long, MatRecord> angebotenePlatten(const CMatTable* platten, int art)
{
    // Plates with the places 2, none, 5 and 5 give the keys 2, 3 and 5, the last plate replacing
    // the one before it. A place of 0 or less counts as none, and the first plate without one gets
    // 1. The key is wider than the place so that adding 1 to the largest int cannot overflow.
    std::map<long long, MatRecord> liste;
    for (const MatRecord platte : matRecords(platten)) {
        const MatZeile zeile = matRow(platten, platte);
        if (!istAngeboten(zeile.ganzzahl(PlattenSpalte::Flags).value_or(0), art))
            continue;
        const int platz = zeile.ganzzahl(PlattenSpalte::Listenplatz).value_or(0);
        const long long dahinter = liste.empty() ? 1 : liste.rbegin()->first + 1;
        liste[platz > 0 ? platz : dahinter] = platte;
    }
    return liste;
}

std::vector<KatalogSatz> angeboteneRohre(const CBauteilElementFHK& bauteil, MatRecord platte)
{
    constexpr std::size_t kMaxRohre = 30;
    std::vector<KatalogSatz> rohre = getSystemKomponentenListe(bauteil.datensatz, platte);
    // The list is cut before it is sorted, so the first 30 pipes of the catalogue are offered,
    // whatever their sort value. Sorting first would change which pipes appear. The minimum keeps
    // a shorter list from being padded with empty entries.
    rohre.resize(std::min(rohre.size(), kMaxRohre));
    // Stable, so that pipes with an equal value keep their catalogue order. A missing value counts
    // as 0.
    std::ranges::stable_sort(rohre, {}, [tabelle = bauteil.getTabelle("Rohrdaten")](const KatalogSatz& rohr) {
        return matRow(tabelle, rohr.record).ganzzahl(RohrSpalte::Maske).value_or(0);
    });
    return rohre;
}

} // namespace

CPageOldFhSystem::CPageOldFhSystem() : CFhkPage(OldFhSystemForm::create()) {}

MessageMap CPageOldFhSystem::GetMessageMap()
{
    using Page = CPageOldFhSystem;
    return {
        onKillFocus({BauteilKopfForm::Nummer, BauteilKopfForm::Name}, &Page::OnKillFocusEdit),
        onSelChange(Control::Platten, &Page::OnPlatte),
        onSelChange(Control::Rohre, &Page::OnRohr),
        onSelChange(Control::Estriche, &Page::OnEstrich),
    };
}

CBauteilElementFHK* CPageOldFhSystem::getBauteil() const
{
    return elementCast<CBauteilElementFHK>(m_pElement);
}

void CPageOldFhSystem::DoDataExchange(CDataExchange& dx)
{
    // The controls are bound before the early return and before the lists are filled, since the
    // fill functions work on the bound members.
    DDX_Control(dx, Control::Platten, m_lbPlatten);
    DDX_Control(dx, Control::Rohre, m_lbRohre);
    DDX_Control(dx, Control::Estriche, m_lbEstriche);
    DDX_Control(dx, Control::SystemBild, m_systemBild);
    DDX_Control(dx, Control::Logo, m_logo);
    CFhkPage::DoDataExchange(dx);

    CBauteilElementFHK* bauteil = getBauteil();
    if (!bauteil)
        return;
    if (dx.isLoading()) {
        // The plates must come first: fuelleRohre takes the plate from the list's selection, not
        // from the component.
        fuellePlatten(*bauteil);
        fuelleRohre(*bauteil);
        fuelleEstriche(*bauteil);
        m_systemBild.Load(getSystemBild(*bauteil));
        m_logo.Load(getHerstellerLogo(bauteil->datensatz));
    }
    DDX_BauteilKopf(dx, *bauteil, Umnummerieren::Immer);
}

void CPageOldFhSystem::fuellePlatten(const CBauteilElementFHK& bauteil)
{
    const CMatTable* platten = bauteil.getTabelle("Systemplatten");
    m_lbPlatten.ResetContent();
    for (const auto& [platz, platte] : angebotenePlatten(platten, bauteil.art))
        m_lbPlatten.AddString(matRow(platten, platte).text(PlattenSpalte::Name).value_or(CString()), platte);
    m_lbPlatten.SelectData(bauteil.systemplatte.record);
}

void CPageOldFhSystem::fuelleRohre(const CBauteilElementFHK& bauteil)
{
    m_lbRohre.ResetContent();
    // Without a selected plate the list of pipes stays empty.
    if (const MatRecord platte = m_lbPlatten.GetCurData()) {
        for (const KatalogSatz& rohr : angeboteneRohre(bauteil, platte))
            m_lbRohre.AddString(rohr.name, rohr.record);
    }
    // Another plate may list the same pipe under another record.
    if (!m_lbRohre.SelectData(bauteil.rohr.record)) {
        if (const auto name = matRow(bauteil.getTabelle("Rohrdaten"), bauteil.rohr.record).text(RohrSpalte::Name))
            m_lbRohre.SelectString(*name);
    }
}

void CPageOldFhSystem::fuelleEstriche(const CBauteilElementFHK& bauteil)
{
    m_lbEstriche.ResetContent();
    // The null entry means a screed without additive. It has to stay first, because index 0 is the
    // fallback below for a stored additive that the catalogue does not list.
    m_lbEstriche.AddString("Anhydritestrich"_tr, nullptr);
    for (CMatTable* satz : matSubTables(bauteil.getTabelle("EstrichZusaetze"))) {
        if (const std::optional<CString> name = matOwnerRow(satz).text(0))
            m_lbEstriche.AddString(*name, satz);
    }
    if (!m_lbEstriche.SelectData(bauteil.estrichZusatz.m_quellSatz))
        m_lbEstriche.SetCurSel(0);
}

void CPageOldFhSystem::OnPlatte()
{
    if (!m_lbPlatten.GetCurData())
        return;
    // The component still holds the former pipe here, so fuelleRohre can select it again under the
    // new plate. Only if that fails is the first pipe taken.
    fuelleRohre(*getBauteil());
    if (m_lbRohre.GetCurSel() < 0)
        m_lbRohre.SetCurSel(0);
    OnRohr();
}

void CPageOldFhSystem::OnRohr()
{
    // A list can lose its selection by a click, which chooses nothing.
    if (m_lbRohre.GetCount() > 0 && m_lbRohre.GetCurSel() < 0)
        return;

    CBauteilElementFHK& bauteil = *getBauteil();
    bauteil.setSystemplatteUndRohr(m_lbPlatten.GetCurData(), m_lbRohre.GetCurData());
    // The insulation options belong to the plate.
    bauteil.leseDaemmung();
    // Just the name field is renewed, as it may follow from the plate and pipe; the lists keep
    // their state.
    SetDlgItemText(BauteilKopfForm::Name, bauteil.getTypName());
    projektGeaendert();

    // Asked after storing, so an incomplete choice is kept. At most one message appears, the
    // plate's before the pipe's.
    if (!bauteil.systemplatte.record)
        showMessage("Bitte eine Systemplatte wählen"_tr);
    else if (!bauteil.rohr.record)
        showMessage("Bitte ein Systemrohr wählen"_tr);
}

void CPageOldFhSystem::OnEstrich()
{
    if (m_lbEstriche.GetCurSel() < 0)
        return;
    CMatArtikelListe& zusatz = getBauteil()->estrichZusatz;
    // Clears the parts of the former additive before the new source is set. For the null entry the
    // list stays empty and there is nothing to expand.
    zusatz = {};
    zusatz.m_quellSatz = m_lbEstriche.GetCurData();
    if (zusatz.m_quellSatz)
        matListExpandZero(zusatz);
    projektGeaendert();
}
