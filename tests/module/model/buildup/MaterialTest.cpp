/*
 * Lays a zone with a given system and compares the articles and quantities that addSystemMaterial
 * puts on the parts list. Each test installs its own catalogue, calls verlege to create room, zone
 * and connection, and then reads the list through material. The quantities follow from 20 m² of
 * area, 100 m of pipe and 10 m of feed line. The list is kept in the static CStListeManager, which
 * is why material empties it first.
 */
#include "module/model/buildup/AufbauTest.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/Baustoff.h"
#include "koravel/StListeManager.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/Format.h"

using namespace testing;

namespace {

/// A zone of 20 m² with 100 m of pipe at the second raster, alone on a connection with 10 m of feed line.
struct AufbauMaterial : AufbauTest
{
    // Sets up a new room on each call and points the members at it, so material reports on the
    // latest zone. The system must already have its id, since the floor refers to it by that.
    void verlege(CBauteilElementFHK* neuesSystem)
    {
        system = neuesSystem;
        CProElement* boden = CElexFKHRaum::von(addRoom("Wohnen"))->neuesRaumbauteil(RaumbauteilArt::Fussboden);
        CElexFKHRaumbauteil::von(boden)->setBauteilElementId(system->getId());
        zone = boden->createChild<CKreisZone>();
        anschluss = strang()->createChild(ElementTyp::Verteiler)->createChild<CKreisEingang>();
        anschluss->createChild<CRefKreisZone>()->verknuepfeMit(zone);
        anschluss->anbindelaenge = 10;
        zone->flaeche = 20;
        zone->rohrlaenge = 100;
        // Raster 1 has 150 mm in these catalogues, which decides the spacing part of composed keys
        // such as SETR16150.
        zone->systemIndex = 1;
    }

    /// Lines of group rank, article and quantity.
    QStringList material(int daemmFall = DaemmFall::Gleichartig, bool detailliert = true)
    {
        CStListeManager::clear();
        system->addSystemMaterial(*zone, daemmFall, 0, detailliert);
        QStringList zeilen;
        for (const CStListeGruppe& gruppe : CStListeManager::getGruppen()) {
            for (const CStListePosition& position : gruppe.summen()) {
                // A position without a catalogue article is shown by its text.
                const CString artikel = position.artikel ? matGetRecordKey(position.artikel) : position.text;
                zeilen << Format("%d %s %.5g", gruppe.rang, artikel, position.menge);
            }
        }
        return zeilen;
    }

    CBauteilElementFHK* system = nullptr;
    CKreisZone* zone = nullptr;
    CKreisEingang* anschluss = nullptr;
};

} // namespace

TEST_F(AufbauMaterial, LayeredSystemListsPipeLayersAdditivesAndAccessories)
{
    verlege(schichtSystem(
        'A', R"("ESTRICH": ["@ZEMENT", "", 0.05, 1.2], "ROHR": "@R16", "TACKERPLATTE": ["@TACKER", "", 0.03],
            "DAEMMUNG": ["@_FOLIE", "", 0.001], "DAEMMUNG_A00": ["@EPS", "", 0.04], "BETON": ["@BETON", "", 0.2])",
        BauteilArt::Boden, "R16",
        R"("FBHSysBestellnummern": {"saetze": {"R16": [1.1, "@RING16"]}},
           "ZEMENT": {"tabellen": {"ZUSATZ": {"saetze": {"FLIESSMITTEL": 0.02}}}},
           "Material_pqm": {"saetze": {"SET": [2, "@BAND"], "SETR16150": [1, "@GITTER"], "SETR16125": [1, "@FALSCH"]}},
           "Material_psqm": {"saetze": {"SET": [1, "@PAUSCHALE"]}}, "Material_plfdm": {"saetze": {"R16": [3, "@NADEL"]}},
           "Material_pKreis": {"saetze": {"Allgemein": [1, "@SCHILD"]}})"));

    // Pipe is ordered with its factor: 110 m * 1.1 = 121. BAND is 2 per m², NADEL 3 per metre of
    // the 110 m, and FLIESSMITTEL 20 m² * 5 cm * 0.02 = 2. FOLIE, whose key starts with an
    // underscore, is not listed, nor is the article for 125 mm.
    EXPECT_THAT(material(),
                UnorderedElementsAre("0 RING16 121", "0 TACKER 20", "4 FLIESSMITTEL 2", "0 BAND 40", "0 GITTER 20",
                                     "0 NADEL 330", "0 SCHILD 1", "0 KLEMME 2", "0 BOGEN 2"));
    // EPS belongs to an option for Aussenluft and appears only in that case. PAUSCHALE is listed
    // when no details are wanted.
    EXPECT_THAT(material(DaemmFall::Aussenluft, false), IsSupersetOf({"0 EPS 20", "0 PAUSCHALE 20"}));

    // The first insulation layer found is the tacker plate, so the project's own material takes
    // its place in the list.
    system->schichtaufbau->findSchicht(SchichtArt::Daemmung)->setBaustoffElement(*erzeugeEigenenBaustoff("Kork"));
    anschluss->rollenIndex = 0;
    EXPECT_THAT(material(), AllOf(Contains("0 Kork 20"), Not(Contains("0 TACKER 20")), Not(Contains("0 RING16 121"))));
}

TEST_F(AufbauMaterial, FeedLinesListTheirOwnPipeOrNothingElse)
{
    verlege(schichtSystem('A', kNassestrich));
    system->loadRohrdaten(matFindRecord("R20"), true);
    zone->kreisTyp = KreisTyp::RingZuleitung;
    // The ring feed line uses the separately loaded R20 for the whole 110 m, with clamps of its
    // own size; layers and bends are left out.
    EXPECT_THAT(material(), ElementsAre("0 R20 110", "0 KLEMME20 4"));

    system->systemFlags |= SystemFlag::GedaemmteZuleitung;
    zone->kreisTyp = KreisTyp::Zuleitung;
    EXPECT_THAT(material(), ElementsAre("0 R16 110"));
}

TEST_F(AufbauMaterial, CutModuleIsReplacedByItsOwnArticles)
{
    verlege(schichtSystem(
        'D', R"("MODULPLATTE": ["@_PLATTE", "", 0.02], "ROHR": "@R16")", BauteilArt::Boden, "R16",
        R"("Module": {"saetze": {"M1": [2000, 500, 0, 0, "@MODUL", 0, 0, 0, 0, 0, 0, 0, 0, "@ZUSCHNITT", "@KANTE"]}})"));
    zone->modulTabelle = system->getTabelle("Module");
    zone->modulDatensatz = matFindRecord("M1");

    // One module covers 2 m * 0.5 m = 1 m². Half a percent more still counts as one whole module,
    // while the 0.98 m² below count as a cut one. Only the 10 m of feed line are listed as pipe.
    zone->flaeche = 1.005;
    EXPECT_THAT(material(), ElementsAre("0 R16 10", "0 MODUL 1", "0 KLEMME 2", "0 BOGEN 2"));
    zone->flaeche = 0.98;
    EXPECT_THAT(material(), ElementsAre("0 R16 10", "0 ZUSCHNITT 1", "0 KANTE 1", "0 KLEMME 2", "0 BOGEN 2"));
}

TEST_F(AufbauMaterial, PlateSystemTakesTheFirstSourceThatListsIt)
{
    // The text ends in a comma, so each case has to add at least one table; the first one adds an
    // empty one for that reason.
    const QByteArray gemeinsam = R"("Systemplatten": {"saetze": {"PL": ["Platte", "P", 2, "0x201", 1, "@ZUSATZ"]}},
        "Rasterdaten": {"saetze": {"A100": [10, 0, 10, 2], "A150": [15, 0, 6.7, 2]}},
        "EstrichZusaetze": {"tabellen": {"ZUSATZ": {"eintrag": ["Zusatz", 1], "saetze": {"FLIESSMITTEL": 0.2}}}},
        "RanddsDuebel": {"saetze": {"PL": [1.5, "@STREIFEN", "@FOLIENSTREIFEN", 0, 0, 0, 4, "@DUEBEL"]}},
        "DaemmungTabelle": {"saetze": {"PLG": ["EPS", 2, "@EPS", 0, null, 1.1, "@FOLIE", 1.05, "@PLATTE", 1.5]}},
        "Material_plfdm": {"saetze": {"R16": [2, "@CLIP"]}}, "Material_pEinheit": {"saetze": {"PL": [1, "@MARKE"]}}, )";
    // Listed in each of the four cases, whatever supplies the plate. The factors apply to 20 m²:
    // 1.5 gives 30, 4 gives 80, 2 gives 40, 1.1 gives 22 and 0.2 gives 4.
    const QStringList immer = {"0 KLEMME 2",  "0 BOGEN 2", "0 MARKE 1",  "4 FOLIENSTREIFEN 30",
                               "4 DUEBEL 80", "4 EPS 40",  "4 FOLIE 22", "4 FLIESSMITTEL 4"};
    // The plate comes from the insulation row (1.05 * 20 = 21), from an order number, where PL150
    // beats PL, from a set (0.5 * 20 = 10), or from the table by area. There raster 1 picks the
    // second letter, Z, and its 3 clips per metre replace the usual 2.
    const std::pair<QByteArray, QStringList> faelle[] = {
        {R"("Leer": {})", {"0 PLATTE 21", "0 CLIP 200"}},
        {R"("FBHSysBestellnummern": {"saetze": {"PL": "@TAFEL", "PL150": "@TAFEL150", "R16": "@RING16"}})",
         {"0 TAFEL150 20", "0 RING16 110", "0 CLIP 200"}},
        {R"("SystemSets": {"tabellen": {"PLR16150": {"saetze": {"KOMPLETT": 0.5}}}})", {"0 KOMPLETT 10", "0 CLIP 200"}},
        {R"("EstrichBstnrKuerzel": {"saetze": {"PLR16": [["A"], ["Z"]]}}, "MaterialSystemQM": {"saetze": {
            "PLR16A": [1, "@FALSCH"], "PLR16Z": [[1, "@TAFEL"], [3, "@CLIP", 0, 1], [1, "@FLIESSMITTEL"]]}})",
         {"0 TAFEL 20", "0 CLIP 300"}},
    };
    for (const auto& [tabellen, erwartet] : faelle) {
        installiere(gemeinsam + tabellen);
        verlege(erzeuge("PL", "R16"));
        EXPECT_THAT(material(), UnorderedElementsAreArray(immer + erwartet)) << tabellen.toStdString();
    }
}
