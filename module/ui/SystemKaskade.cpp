#include "ui/SystemKaskade.h"

#include "model/catalogue/SystemErzeugung.h"
#include "ombrell/Katalog.h"
#include "ui/SystemBild.h"

namespace {

template <class Daten, class Eintrag>
void fuelle(CItemList<Daten>& liste, const std::vector<Eintrag>& eintraege, Daten Eintrag::*daten)
{
    liste.ResetContent();
    for (const Eintrag& eintrag : eintraege)
        liste.AddString(eintrag.name, eintrag.*daten);
    liste.SetCurSel(0);
}

} // namespace

void SystemKaskade::fuelleHersteller()
{
    fuelle(m_cbHersteller, getInstallierteSysteme(), &KatalogTabelle::tabelle);
    fuelleSystemgruppen();
}

void SystemKaskade::fuelleSystemgruppen()
{
    fuelle(m_cbSystemgruppe, fillSystemBaum(m_nBauteilArt, m_cbHersteller.GetCurData()), &KatalogTabelle::tabelle);
    fuelleSysteme();
}

void SystemKaskade::fuelleSysteme()
{
    fuelle(m_cbSystem, getSystemplattenListe(m_nBauteilArt, m_cbSystemgruppe.GetCurData(), kuehlfall),
           &KatalogSatz::record);
    fuelleRohre();
}

void SystemKaskade::fuelleRohre()
{
    const MatRecord system = m_cbSystem.GetCurData();
    fuelle(m_cbRohr,
           system ? getSystemKomponentenListe(m_cbSystemgruppe.GetCurData(), system) : std::vector<KatalogSatz>(),
           &KatalogSatz::record);
}

CString SystemKaskade::getBild() const
{
    return m_cbSystem.GetCurData() ? getSystemBild(m_cbSystemgruppe.GetCurData(), m_cbSystem.GetCurData())
                                   : getHerstellerLogo(m_cbHersteller.GetCurData());
}

CBauteilElementFHK* SystemKaskade::erzeugeBauteil() const
{
    if (!istVollstaendig())
        return nullptr;
    CBauteilElementFHK* bauteil = createSystemBauteil(m_cbSystemgruppe.GetCurData(), m_cbSystem.GetCurData(),
                                                      m_cbRohr.GetCurData(), m_nBauteilArt);
    if (bauteil)
        getHerstellerBaustoffGruppe(matGetParent(m_cbSystemgruppe.GetCurData()));
    return bauteil;
}
