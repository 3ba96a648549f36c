/*
 * Puts together what a manifold needs from the catalogue: a cabinet set, its valve table and the
 * extra articles for surfaces and radiators. The path starts in getMaterial, which finds a set
 * through the system of the first circuit, expands it to the number of circuits and the output,
 * and then loads the valve table from the same data set. The result stays in `material`, and a
 * null m_quellSatz there means that no set has been found. The kvTabelle and ventilModus filled on
 * the way are what the presetting of the valves works with.
 */
#include "model/ElexVerteiler.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/ElementTyp.h"
#include "koravel/Pruefliste.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/MaterialGruppe.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/FkhBauteilElementGruppe.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <algorithm>
#include <utility>

namespace {

/// The smallest output for which a cabinet set is put together, in W.
constexpr int kMindestleistung = 100;
/// The column of a cabinet set's own row that refers to its valve table.
constexpr int kSpalteVentile = 2;

namespace HeizkoerperSpalte {
constexpr int Faktor = 0;
constexpr int Artikel = 1;
constexpr int Flags = 2;
constexpr int Basis = 3;
} // namespace HeizkoerperSpalte
/// The bit of the basis that counts an article per metre of connection pipe, and not per radiator.
constexpr int kJeMeter = 0x1;

/// A set lies in a table of sets, and that in the data set.
const CMatTable* getDatensatz(const CMatArtikelListe& liste)
{
    return matGetParent(matGetParent(liste.m_quellSatz));
}

CBauteilElementFHK* getSystemDesErstenKreises(const CProElement& verteiler)
{
    // A first child that is not a connection gives null, even if a later child is one.
    const auto* anschluss = dynamic_cast<const CKreisEingang*>(verteiler.getChild(0));
    return anschluss ? anschluss->getZonenSystemDaten() : nullptr;
}

CBauteilElementFHK* getErstesSystemDesProjekts()
{
    const CProElement* gruppe = CFkhBauteilElementGruppe::oberste();
    return gruppe ? gruppe->findNextElement<CBauteilElementFHK>() : nullptr;
}

int getVentilModus(const CString& schluessel)
{
    // The key of the valve record carries the mode. A key that ends in "#2" gives 2, the
    // regulators in l/h, and one without "#" gives presetting valves.
    if (schluessel == "dp_Func_1")
        return VentilModus::Pumpe;
    const qsizetype marke = schluessel.indexOf('#');
    return marke < 0 ? VentilModus::Voreinstellung : toInt(schluessel.mid(marke + 1));
}

/// An article of the list that has a valve table of its own overrules the one of the set.
MatRecord findeKvSatz(const CMatTable* kvTabellen, MatRecord verweis, const CMatArtikelListe& liste)
{
    // The first article in list order with a reference of its own decides; later ones are not
    // looked at.
    const CMatTable* eigene = matTable(kvTabellen, "Artikel_mit_KVTabelle");
    for (const MatEintrag& eintrag : liste)
        if (const MatRecord satz = matRow(eigene, eintrag.record).verweis(0))
            return satz;
    // A reference to a record that the table does not hold gives 0 and does not fall back to the
    // first record, so the caller can warn. The first record is taken only when the set refers to
    // none.
    if (verweis)
        return matHasRecord(kvTabellen, verweis) ? verweis : 0;
    return matRecords(kvTabellen).empty() ? 0 : matRecords(kvTabellen).front();
}

} // namespace

CMatArtikelListe& CElexVerteiler::getMaterial(bool neuBestimmen)
{
    // A set once found is kept until the caller asks for a new choice.
    if (material.m_quellSatz && !neuBestimmen)
        return material;

    // The source is cleared before the search, so that each early return below leaves a list that
    // reads as having no set. The old one is kept aside for the comparison further down.
    CMatTable* bisher = std::exchange(material.m_quellSatz, nullptr);
    CBauteilElementFHK* bauteil = getSystemDesErstenKreises(*owner);
    // A manifold without a usable first circuit borrows the first system of the project, but only
    // on an explicit new choice.
    if (!bauteil && neuBestimmen)
        bauteil = getErstesSystemDesProjekts();
    const CMatTable* saetze = bauteil ? bauteil->getTabelle("VerteilerSchrankSets") : nullptr;
    if (!saetze)
        return material;

    // The old set stays when it comes from the same table of sets, so a choice within that table
    // survives. Neither the expansion nor the valve table is renewed here; pruefeAnschlussZahl
    // catches up on a changed number of circuits or output.
    if (matGetParent(bisher) == saetze) {
        material.m_quellSatz = bisher;
        return material;
    }
    material = bauteil->getVerteilerSchrankSets();
    if (material.m_quellSatz) {
        // The list is expanded first, because ladeKvTabelle searches its articles for one with a
        // valve table of its own.
        matListExpand(material, getVerteiler()->getAnzahlKreise(), getSatzLeistung());
        ladeKvTabelle();
    }
    return material;
}

int CElexVerteiler::getSatzLeistung() const
{
    // An output of 40 W counts as 100, one of 2500 W stays 2500.
    return std::max(truncateToInt(heizFall.leistungGesamt), kMindestleistung);
}

void CElexVerteiler::bestimmeVentile()
{
    // A kvs of 0 is the sign that no valve data has been read. Pumps have none, so they are left
    // out. The returned list is not needed; the call is made because putting a set together also
    // loads the table.
    if (kvTabelle.kvs == 0 && ventilModus != VentilModus::Pumpe)
        getMaterial(false);
}

void CElexVerteiler::ladeKvTabelle()
{
    // A set that is not installed says nothing about its valves, so what the project has stored stays.
    if (!matIsInstalled(material.m_quellSatz))
        return;
    // The mode is set before the table is looked for, so pumps are recognised even in a data set
    // that has no valve tables.
    const MatRecord verweis = matOwnerRow(material.m_quellSatz).verweis(kSpalteVentile);
    ventilModus = getVentilModus(matGetRecordKey(verweis));
    const CMatTable* kvTabellen = matTable(getDatensatz(material), "HKV_KVTabelle");
    if (ventilModus == VentilModus::Pumpe || !kvTabellen)
        return;

    const MatRecord satz = findeKvSatz(kvTabellen, verweis, material);
    // Reading goes on with record 0 after the warning. That empties the table, so no values of a
    // former set stay behind.
    if (!satz)
        showMessage("CHAOS: Kann KV-Wert Tabelle in QDS nicht finden!", MessageKind::Warning);
    kvTabelle.einlesen(kvTabellen, satz, ventilModus);
}

void CElexVerteiler::pruefeAnschlussZahl()
{
    if (!getMaterial(false).m_quellSatz)
        return;
    const int kreise = getVerteiler()->getAnzahlKreise();
    // The list remembers the numbers it was expanded for, and a change of either one calls for a
    // new expansion.
    if (material.m_anschluesse != kreise || material.m_leistung != getSatzLeistung())
        matListExpand(material, kreise, getSatzLeistung());

    // A count of 0 sets no limit. With 12 outlets, 12 circuits pass and 13 are reported.
    const int anschluesse = material.getAnzahl();
    if (anschluesse != 0 && anschluesse < kreise) {
        addPruefFehler(
            owner, Modul::Heizen,
            Format("Die maximale Anzahl von %i Anschlüssen am Verteiler ist mit %i Anschlüssen überschritten"_tr,
                   anschluesse, kreise));
        ++owner->anzahlMeldungen;
    }
}

bool CElexVerteiler::addToMaterialList(CProElement*)
{
    // A manifold that serves neither surfaces nor radiators adds nothing and still returns true.
    if (!owner->findNextElement(ElementTyp::RefKreisZone) && !owner->findNextElement(ElementTyp::Heizkoerper))
        return true;
    const CMatScope scope;
    if (!getMaterial(false).m_quellSatz)
        return false;

    // The group has to be open before the first article is added, since the set and both kinds of
    // extra material go into it.
    oeffneMaterialGruppe(matGetDataSetTitle(material.m_quellSatz), MaterialGruppen::Verteiler);
    CStListeManager::Add(material);
    const CMatTable* datensatz = getDatensatz(material);
    if (!datensatz)
        return false;
    addSystemMaterial(datensatz);
    addHeizkoerperMaterial(datensatz);
    return true;
}

void CElexVerteiler::addSystemMaterial(const CMatTable* datensatz) const
{
    const CMatTable* tabelle = matTable(datensatz, "Material_pVerteiler");
    const auto* referenz = owner->findNextElement<CRefKreisZone>(ElementTyp::RefKreisZone);
    // The first reference zone speaks for the whole manifold: its system decides which extra
    // articles are listed.
    const CKreisZone* zone = referenz ? referenz->getZone() : nullptr;
    const CBauteilElementFHK* bauteil = zone ? zone->getBauteilElement() : nullptr;
    if (!tabelle || !bauteil)
        return;
    for (const MatRecord satz : getSystemAnzeigeName(zone, nullptr, bauteil))
        for (const MatEintrag& zeile : matArtikelZeilen(tabelle, satz))
            CStListeManager::Add(zeile.menge, zeile.record, zeile.flags);
}

void CElexVerteiler::addHeizkoerperMaterial(const CMatTable* datensatz) const
{
    double anzahl = 0;
    double laenge = 0;
    // Two radiators with 8 m each and one with 5 m give a count of 3 and a length of 2 * 8 + 1 * 5
    // = 21 m.
    for (const CProElement* heizkoerper : owner->descendants(ElementTyp::Heizkoerper)) {
        anzahl += heizkoerper->getWert(WertId::Anzahl);
        laenge += heizkoerper->getWert(WertId::Anzahl) * heizkoerper->getWert(WertId::Anbindelaenge);
    }
    if (anzahl <= 0)
        return;

    const CMatTable* tabelle = matTable(datensatz, "HeizkoerperAnschlussAnFBHVerteiler");
    // Without rows in the catalogue the pipe is still listed, as one plain line in metres.
    if (matRecords(tabelle).empty()) {
        CStListeManager::Add(laenge, "@Meter@m"_tr, CString(), "Anbinderohr für Heizkörper"_tr);
        return;
    }
    // With 3 radiators and 21 m of pipe, a factor of 2 gives 6 pieces, or 42 if the basis has the
    // metre bit. An empty basis counts per radiator, and an empty factor gives a quantity of 0.
    for (const MatZeile& zeile : matRows(tabelle, matRecords(tabelle).front(), HeizkoerperSpalte::Faktor)) {
        const bool jeMeter = (zeile.ganzzahl(HeizkoerperSpalte::Basis).value_or(0) & kJeMeter) != 0;
        CStListeManager::Add(zeile.zahl(HeizkoerperSpalte::Faktor).value_or(0) * (jeMeter ? laenge : anzahl),
                             zeile.verweis(HeizkoerperSpalte::Artikel),
                             zeile.ganzzahl(HeizkoerperSpalte::Flags).value_or(0));
    }
}
