/*
 * Handles the page's upper half: choosing a system from the catalogue, and adding, removing and
 * editing the project's systems. A change in one catalogue list refills the lists that depend on
 * it, and each of these handlers ends in OnSelchangeRohr, which updates add button and picture,
 * before the next list is opened. The system list carries element ids, which getAktBauteil
 * resolves at each use. After a change to the systems, fuelleSystemliste has to run, as it
 * rebuilds the entries and keeps the selection where it can.
 */
#include "ui/pages/PageProjektFHK.h"

#include "frame/SolvantoApp.h"
#include "framework/WaitCursor.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/Bitmap.h"
#include "resources/forms/ProjektForm.h"
#include "ui/EstrichZusatzWahl.h"
#include "ui/SystemBild.h"
#include "ui/pages/PageSystemparameter.h"

using ProjektForm::Control;

namespace {

// One button with its picture for each case; zeigeAuswahlDesFalls swaps them when the case
// changes.
struct ArtBilder
{
    int control;
    int heizen;
    int kuehlen;
};

constexpr ArtBilder kArtBilder[] = {
    {Control::Boden, Bitmap::Boden, Bitmap::BodenKuehlen},
    {Control::Decke, Bitmap::Decke, Bitmap::DeckeKuehlen},
    {Control::Wand, Bitmap::Wand, Bitmap::WandKuehlen},
};

CString listenText(const CBauteilElementFHK& bauteil)
{
    // Without an installed data set its title and group name cannot be read. The first then
    // becomes a note, and the second is cut from the stored key: "Gruppe\Satz" gives "Gruppe". The
    // text also tells fuelleSystemliste whether the selected entry has changed.
    const CMatTable* gruppe = bauteil.datensatz;
    const bool installiert = matIsInstalled(gruppe);
    return Format("%s:\n%s/%s\n%s", bauteil.getBezeichnung(),
                  installiert ? matGetDataSetTitle(gruppe) : "Fehlender Datensatz"_tr,
                  installiert ? getSystemGruppenName(gruppe)
                              : tavStrUtil::SubStrLeftFromFirstOccurence(bauteil.datensatzKey, '\\'),
                  bauteil.getTypName());
}

/// Leads the user on to the first of the lists that offers a real choice.
void oeffneNaechsteWahl(std::initializer_list<CEntryList*> listen)
{
    // A list with a single entry leaves nothing to decide. With 1, 3 and 4 entries the second list
    // opens and the third stays closed.
    for (CEntryList* liste : listen) {
        if (liste->GetCount() > 1) {
            liste->ShowDropDown();
            return;
        }
    }
}

} // namespace

void CPageProjektFHK::zeigeAuswahlDesFalls()
{
    for (const ArtBilder& bilder : kArtBilder)
        GetDlgItem(bilder.control).SetBitmap(m_bKuehlfall ? bilder.kuehlen : bilder.heizen);
    // Set before the groups are filled, so that the cascade works with the new case. It is also
    // the value that ladeFall compares, and without it each load would refill the lists.
    m_auswahl.kuehlfall = m_bKuehlfall;
    m_auswahl.fuelleSystemgruppen();
    OnSelchangeRohr();
}

void CPageProjektFHK::OnBauteilArt()
{
    // Brings the clicked radio button into m_nBauteilArt before the lists are refilled from it.
    UpdatePage(true);
    OnSelchangeHersteller();
}

void CPageProjektFHK::OnSelchangeHersteller()
{
    m_auswahl.fuelleSystemgruppen();
    OnSelchangeRohr();
    oeffneNaechsteWahl({&m_auswahl.m_cbSystemgruppe, &m_auswahl.m_cbSystem, &m_auswahl.m_cbRohr});
}

void CPageProjektFHK::OnSelchangeSystemgruppe()
{
    m_auswahl.fuelleSysteme();
    OnSelchangeRohr();
    oeffneNaechsteWahl({&m_auswahl.m_cbSystem, &m_auswahl.m_cbRohr});
}

void CPageProjektFHK::OnSelchangeSystem()
{
    m_auswahl.fuelleRohre();
    OnSelchangeRohr();
    oeffneNaechsteWahl({&m_auswahl.m_cbRohr});
}

void CPageProjektFHK::OnSelchangeRohr()
{
    // A system can be added only once the choice is complete.
    GetDlgItem(Control::Hinzufuegen).EnableWindow(m_auswahl.istVollstaendig());
    m_bild.Load(m_auswahl.getBild());
}

CBauteilElementFHK* CPageProjektFHK::getAktBauteil() const
{
    return findElementById<CBauteilElementFHK>(m_lbSysteme.GetCurData());
}

void CPageProjektFHK::fuelleSystemliste()
{
    // Id and text are read before the list is emptied. If the component has been deleted, its id
    // is no longer found and the first entry is selected. A renamed component keeps its selection,
    // but its text differs and the picture is loaded again.
    const int bisher = m_lbSysteme.GetCurData();
    const CString bisherigerText = m_lbSysteme.GetText(m_lbSysteme.GetCurSel());
    m_lbSysteme.ResetContent();
    for (const CBauteilElementFHK* bauteil : CElexFKHProjekt::sammleBauteile())
        m_lbSysteme.AddString(listenText(*bauteil), bauteil->getId());
    if (!m_lbSysteme.SelectData(bisher))
        m_lbSysteme.SetCurSel(0);

    // A mere reload must not take the picture from the system that the user is picking in the catalogue.
    if (m_lbSysteme.GetText(m_lbSysteme.GetCurSel()) != bisherigerText)
        OnSelchangeSysteme();
    else
        aktualisiereListenButtons();
}

void CPageProjektFHK::OnSelchangeSysteme()
{
    const CBauteilElementFHK* bauteil = getAktBauteil();
    // With no system selected, the picture falls back to the choice from the catalogue.
    m_bild.Load(bauteil ? getSystemBild(*bauteil) : m_auswahl.getBild());
    aktualisiereListenButtons();
}

void CPageProjektFHK::aktualisiereListenButtons()
{
    const CBauteilElementFHK* bauteil = getAktBauteil();
    GetDlgItem(Control::Entfernen).EnableWindow(bauteil);
    GetDlgItem(Control::Systemparameter).EnableWindow(bauteil);
    GetDlgItem(Control::EstrichZusatzmittel).EnableWindow(bauteil && bauteil->hatEstrichZusatzmittel());
}

void CPageProjektFHK::OnSystemHinzufuegen()
{
    const CWaitCursor warten;
    // Null means that no component was created; list and project then stay unchanged.
    const CBauteilElementFHK* bauteil = m_auswahl.erzeugeBauteil();
    if (!bauteil)
        return;
    loadProjektZubehoer(m_auswahl.m_cbSystemgruppe.GetCurData(), theApp.projektZubehoer);
    fuelleSystemliste();
    // The refill has kept the former selection, so the new component is selected here, and its
    // picture and buttons are updated by a direct call.
    m_lbSysteme.SelectData(bauteil->getId());
    OnSelchangeSysteme();
    projektGeaendert();
    updateProjektBaum();
}

void CPageProjektFHK::OnSystemEntfernen()
{
    CBauteilElementFHK* bauteil = getAktBauteil();
    if (!bauteil)
        return;
    // Checked before the deletion, because rooms that use the component would otherwise refer to a
    // destroyed element.
    if (istBauteilVerwendet(bauteil)) {
        showMessage("Dieses System wird im Projekt verwendet und kann nicht gelöscht werden"_tr, MessageKind::Warning);
        return;
    }
    destroyElement(bauteil);
    // The pointer is no longer valid from here on. The refill also removes the id from the list.
    fuelleSystemliste();
    projektGeaendert();
    updateProjektBaum();
}

void CPageProjektFHK::OnSystemparameter()
{
    CBauteilElementFHK* bauteil = getAktBauteil();
    if (!bauteil)
        return;
    CPageSystemparameter::zeigeAlsDialog(*bauteil);
    // The component may have a new number or name.
    fuelleSystemliste();
}

void CPageProjektFHK::OnEstrichZusatzmittel()
{
    CBauteilElementFHK* bauteil = getAktBauteil();
    if (!bauteil)
        return;
    const bool zusatzErlaubt = bauteil->plattenFlags & PlattenFlag::Estrichzusatz;
    // A component with a layer structure names its own table. Failing that, the general table is
    // used, provided the plate's flags allow an additive. The entry for plain anhydrite screed is
    // passed only for components without a layer structure.
    CString tabelle = bauteil->schichtaufbau ? bauteil->getEstrichZusatzTabelle() : CString();
    if (tabelle.isEmpty() && zusatzErlaubt)
        tabelle = "EstrichZusaetze";
    if (!waehleEstrichZusatzmittel(*bauteil, tabelle, bauteil->schichtaufbau ? CString() : "Anhydritestrich"_tr))
        showMessage("Kein Estrichzusatzmittel wählbar !"_tr);
}
