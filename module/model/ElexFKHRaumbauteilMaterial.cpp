/*
 * Puts the articles of a room component on the material list. Plates come from getArtikelSet,
 * which either keeps a given list or computes a new one from the component's measures and zones.
 * Transition materials follow from tables of the system, each multiplied by a count or a length. A
 * material group is opened before the articles that belong in it are added.
 */
#include "model/ElexFKHRaumbauteil.h"

#include "circuits/zones/KreisZone.h"
#include "model/MaterialGruppe.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/Flaechenanteile.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "ombrell/Katalog.h"

#include <set>

namespace {

namespace MaterialSpalte {
// Zero-based column positions; they have to match the column order of the tables read in
// addToMaterialList.
constexpr int Faktor = 0;
constexpr int Artikel = 1;
constexpr int Flags = 2;
} // namespace MaterialSpalte

/// A table of the system whose articles are needed once per piece or metre of something.
struct Bedarf
{
    const char* tabelle;
    // Zero or less means that the table is not looked up at all.
    double menge;
};

double getDehnfugenDurchfuehrungen(const CElexFKHRaumbauteil& daten)
{
    // The count entered on the component always applies; those of the zones are added only while
    // the CAD joints are in use.
    double anzahl = daten.anzahlDehnfugenDurchfuehrungen;
    if (daten.dehnfugenAusCad)
        for (const CKreisZone* zone : daten.getZonen())
            anzahl += zone->dehnfugenDurchfuehrungenCad;
    return anzahl;
}

} // namespace

AnteilFlaeche CElexFKHRaumbauteil::getAnteilFlaeche() const
{
    double blindflaeche = 0;
    // A set, because several zones can lie on one circuit: zones on circuits 3, 3 and 4 count as
    // two.
    std::set<int> kreise;
    for (const CKreisZone* zone : getZonen()) {
        // Blind areas add to the deducted area but do not count as circuits.
        if (zone->kreisTyp == KreisTyp::Blindflaeche)
            blindflaeche += zone->flaeche;
        else
            kreise.insert(toInt(zone->getKreisNummerAmVerteiler(false)));
    }
    return {getFlaeche(), getLaenge(), getBreite(), static_cast<int>(kreise.size()), blindflaeche};
}

CMatArtikelListe& CElexFKHRaumbauteil::getArtikelSet()
{
    const CBauteilElementFHK* bauteil = getBauteilElement();
    // Lists made by hand or holding plates from CAD are never recomputed. An empty list does not
    // count as given, even with the flag set.
    const bool vorgegeben = !artikelListe.empty() && (artikelListe.m_vonHand || sindPlattenAusCad(artikelListe));
    if (vorgegeben)
        return artikelListe;
    // Plates computed for an earlier system that was laid room by room must not be ordered with the new one.
    if (owner && bauteil && bauteil->getVerlegeArt() == VerlegeArt::PlattenJeRaum)
        loadFlaechenanteile(bauteil, artikelListe, true, 0, getAnteilFlaeche());
    else
        artikelListe.removeAll();
    return artikelListe;
}

bool CElexFKHRaumbauteil::addToMaterialList(CProElement*)
{
    const CBauteilElementFHK* bauteil = getBauteilElement();
    if (!bauteil)
        return false;

    const CString titel = matGetDataSetTitle(bauteil->datensatz);
    oeffneMaterialGruppe(titel, MaterialGruppen::System);
    // For plates per circuit this yields a given list or an empty one, since only plates per room
    // are computed in getArtikelSet.
    if (bauteil->getVerlegeArt() == VerlegeArt::PlattenJeKreis || bauteil->getVerlegeArt() == VerlegeArt::PlattenJeRaum)
        CStListeManager::Add(getArtikelSet());

    const Bedarf bedarfe[] = {
        {"Dehnfugenmaterial", getDehnfugenDurchfuehrungen(*this)},
        {"Tuermaterial", static_cast<double>(anzahlTuerDurchfuehrungen)},
        {"Material_pMRaumumfang", getUmfang()},
        {"Material_pMDehnfuge", dehnfugenLaenge + (dehnfugenAusCad ? dehnfugenLaengeCad : 0)},
    };
    const std::vector<MatRecord> saetze = getSystemAnzeigeName(nullptr, this, bauteil);
    for (const Bedarf& bedarf : bedarfe) {
        const CMatTable* tabelle = bedarf.menge > 0 ? bauteil->getTabelle(bedarf.tabelle) : nullptr;
        if (!tabelle)
            continue;
        // Opened only once a table with a demand has been found.
        oeffneMaterialGruppe(titel, MaterialGruppen::Uebergaenge);
        // The factor is the need per unit: 12 m with factor 0.5 gives 6. A missing factor counts
        // as 1, missing flags as 0.
        for (const MatRecord satz : saetze)
            for (const MatZeile& zeile : matRows(tabelle, satz, MaterialSpalte::Artikel))
                CStListeManager::Add(bedarf.menge * zeile.zahl(MaterialSpalte::Faktor).value_or(1),
                                     zeile.verweis(MaterialSpalte::Artikel),
                                     zeile.ganzzahl(MaterialSpalte::Flags).value_or(0));
    }
    return true;
}
