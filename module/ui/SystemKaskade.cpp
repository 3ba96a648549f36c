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
    fuelle(hersteller, getInstallierteSysteme(), &KatalogTabelle::tabelle);
    fuelleSystemgruppen();
}

void SystemKaskade::fuelleSystemgruppen()
{
    fuelle(gruppen, fillSystemBaum(art, hersteller.GetCurData()), &KatalogTabelle::tabelle);
    fuelleSysteme();
}

void SystemKaskade::fuelleSysteme()
{
    fuelle(systeme, getSystemplattenListe(art, gruppen.GetCurData(), kuehlfall), &KatalogSatz::record);
    fuelleRohre();
}

void SystemKaskade::fuelleRohre()
{
    const MatRecord system = systeme.GetCurData();
    fuelle(rohre, system ? getSystemKomponentenListe(gruppen.GetCurData(), system) : std::vector<KatalogSatz>(),
           &KatalogSatz::record);
}

CString SystemKaskade::getBild() const
{
    return systeme.GetCurData() ? getSystemBild(gruppen.GetCurData(), systeme.GetCurData())
                                : getHerstellerLogo(hersteller.GetCurData());
}

CBauteilElementFHK* SystemKaskade::erzeugeBauteil() const
{
    if (!istVollstaendig())
        return nullptr;
    CBauteilElementFHK* bauteil =
        createSystemBauteil(gruppen.GetCurData(), systeme.GetCurData(), rohre.GetCurData(), art);
    if (bauteil)
        getHerstellerBaustoffGruppe(matGetParent(gruppen.GetCurData()));
    return bauteil;
}
