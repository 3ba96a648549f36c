/*
 * Connects a project with the materials and accessories of a data set and finds the records under
 * which a system's material is listed. The group functions look for an existing group before they
 * create one, so repeated calls do not pile up groups. The record search builds keys from short
 * parts of the system, its pipe, the zone and the component, and looks each one up.
 */
#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/FkhBaustoffElementGruppe.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>
#include <map>

namespace {

namespace ZubehoerSpalte {
constexpr int Menge = 0;
constexpr int Flags = 2;
} // namespace ZubehoerSpalte

/// The keys under which material is listed, as sequences of parts: System, Pipe, Raster, Insulation, screed Layer and
/// the Kind of laying pattern.
constexpr std::string_view kSchluesselFormen[] = {"S",    "P",     "R",      "I",    "SP",  "SPR", "SPI",
                                                  "SPRI", "SPRIL", "SPRILK", "SPRL", "SR",  "SRI", "SI",
                                                  "SIK",  "SIL",   "SL",     "SK",   "SPK", "SPRK"};

// The first screed layer of the build-up for the component's insulation case decides; without one
// the part stays empty.
CString estrichSchluessel(const CBauteilElementFHK& element, const CElexFKHRaumbauteil& raumbauteil)
{
    if (!element.schichtaufbau)
        return {};
    for (const CHtSchicht* schicht :
         element.schichtaufbau->getSchichten(raumbauteil.daemmFall, raumbauteil.daemmOption)) {
        if (schicht->art == SchichtArt::Estrich)
            return matGetRecordKey(schicht->baustoff);
    }
    return {};
}

// Needs an open project with a material table.
CProElement& herstellerGruppe()
{
    CProElement& tabelle = *getAktProjekt()->getBaustoffTabelle();
    if (CProElement* vorhanden = tabelle.findNextChild(ElementTyp::FkhBaustoffGruppe))
        return *vorhanden;

    auto* gruppe = tabelle.createChild<CFkhBaustoffElementGruppe>();
    gruppe->setBezeichnung(Format("@Baustofftabelle Haustechnik@%02d.HERSTELLERBAUSTOFFE"_tr, tabelle.getChildCount()));
    gruppe->flags |= ElementFlag::Verwaltet;
    // Without this, saveToNode would answer null and the group would be missing from the saved
    // project.
    gruppe->hatQuelle = true;
    return *gruppe;
}

CBaustoffElementGruppe& datensatzGruppe(CProElement& hersteller, const CString& titel)
{
    // The title identifies a group, so data sets with equal titles share one.
    for (auto* vorhanden : hersteller.children<CBaustoffElementGruppe>(ElementTyp::BaustoffGruppe)) {
        if (vorhanden->getTypName() == titel)
            return *vorhanden;
    }
    auto* gruppe = hersteller.createChild<CBaustoffElementGruppe>();
    gruppe->setBezeichnung(titel);
    gruppe->flags |= ElementFlag::Verwaltet;
    return *gruppe;
}

} // namespace

// The answer is the same for every data set: only the common root table counts.
bool isBaustoffKatalogVorhanden(const CMatTable* /*datensatz*/)
{
    return matRootTable("Baustoffe") != nullptr;
}

bool getHerstellerBaustoffGruppe(CMatTable* datensatz)
{
    if (!isBaustoffKatalogVorhanden(datensatz))
        return false;
    // The data set is also assigned to a group that already existed, which replaces the one it
    // had.
    datensatzGruppe(herstellerGruppe(), matGetDataSetTitle(datensatz)).setDatensatz(datensatz);
    return true;
}

bool loadProjektZubehoer(const CMatTable* datensatz, std::unique_ptr<CMatArtikelListe>& liste)
{
    if (!liste)
        liste = std::make_unique<CMatArtikelListe>();
    CMatTable* tabelle = matTable(datensatz, "ProjektZubehoer");
    if (!tabelle)
        return false;

    liste->m_quellSatz = tabelle;
    for (const MatRecord artikel : matRecords(tabelle)) {
        const MatZeile zeile = matRow(tabelle, artikel);
        // The row's own record is the article. One that is already in the list keeps its quantity
        // and flags, so loading again does not undo changes to them.
        if (!liste->find(artikel))
            liste->add(artikel, static_cast<float>(zeile.zahl(ZubehoerSpalte::Menge).value_or(0)),
                       zeile.ganzzahl(ZubehoerSpalte::Flags).value_or(0));
    }
    return true;
}

std::vector<MatRecord> getSystemAnzeigeName(const CKreisZone* zone, const CElexFKHRaumbauteil* raumbauteil,
                                            const CBauteilElementFHK* element)
{
    if (!element)
        return {};
    std::map<char, CString> teile;
    // An element with a layer build-up is identified by its system set, any other by its plate.
    teile['S'] = element->schichtaufbau ? element->systemSetName : matGetRecordKey(element->systemplatte.record);
    teile['P'] = matGetRecordKey(element->rohr.record);
    if (zone) {
        // Padded to three digits: a spacing of 50 gives "050".
        teile['R'] = Format("%03d", element->getRasterDaten(zone->systemIndex).verlegeabstand);
        teile['K'] = getVerlegemusterKuerzel(zone->verlegemuster, true);
        // A component passed by the caller takes precedence over the zone's.
        raumbauteil = raumbauteil ? raumbauteil : zone->getRaumbauteilDaten();
    }
    if (raumbauteil) {
        teile['I'] = CBauteilElementFHK::formatDaemmFallKuerzel(raumbauteil->daemmFall, raumbauteil->daemmOption, true);
        teile['L'] = estrichSchluessel(*element, *raumbauteil);
    }

    std::vector<MatRecord> records;
    const auto suche = [&records](const CString& schluessel) {
        const MatRecord record = matFindRecord(schluessel);
        // Unknown keys are dropped, and a record found again keeps its first place, which
        // preserves the order from general to particular.
        if (record && std::ranges::find(records, record) == records.end())
            records.push_back(record);
    };
    suche("Allgemein");
    for (const std::string_view form : kSchluesselFormen) {
        CString schluessel;
        // Parts are joined without a separator: S "X", P "Y" and R "150" make "XY150" for "SPR". A
        // part that was not set counts as empty, so without a zone "SPR" yields the same key as
        // "SP" and adds nothing new.
        for (const char teil : form)
            schluessel += teile[teil];
        suche(schluessel);
    }
    return records;
}
