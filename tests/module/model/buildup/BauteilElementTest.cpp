/*
 * Builds heating systems from small JSON catalogues written in the tests and checks the layers,
 * pipe data, insulation options and spacings that result. Two routes lead to a system:
 * schichtSystem takes a list of layer keys, and erzeuge takes a plate and a pipe from the tables
 * that Plattensystem installs. The system is then read through its getters, saved and loaded
 * again, or changed and recalculated with leseDaemmung followed by loadSystemDaten. The tests
 * declared with plain TEST need no catalogue: they fill the members of an element by hand or call
 * static functions.
 */
#include "module/model/buildup/AufbauTest.h"

#include "circuits/zones/Verlegemuster.h"
#include "koravel/Baustoff.h"
#include "koravel/ProjektDatei.h"
#include "pendrix/DataTree.h"

#include <QImage>

using namespace testing;

using Schichtsystem = AufbauTest;

TEST_F(Schichtsystem, LayersComeFromTheCatalogueWithTheChosenPipe)
{
    // The order of the keys in this text matters. ROHR comes before any layer it could lie in and
    // yields no row, so the rows left are screed, pipe, air layer and concrete.
    CBauteilElementFHK* system = schichtSystem('C', R"("ROHR0": "@R14",
        "ESTRICH": [["@ZEMENT", "", 0.061, 1.2, 55, 16, 0.04, 0.1], ["@GIPS", "Gips", 0.05, 1.6, 45, 18]],
        "ROHR_MODUL": [["@R20"], ["@R14"], ["@R16"]], "LUFTSCHICHT2": ["-", "", 0.02], "BETON": ["@BETON", "", 0.2, 2, 0, 5])");

    const std::vector<CHtSchicht*> zeilen = system->getSchichtZeilen(DaemmFall::Gleichartig, 0);
    ASSERT_THAT(zeilen, SizeIs(4)) << "a pipe before any layer is dropped";
    EXPECT_EQ(zeilen[0]->alternativen.at(0).name, "Gips");
    EXPECT_EQ(zeilen[1]->name, "Rohr 16");
    EXPECT_DOUBLE_EQ(zeilen[1]->dicke, 0.016);
    // R16 is the chosen pipe, so the third entry of ROHR_MODUL becomes the row itself and the
    // other two become its alternatives. R20 gives 0.02 and R14 gives 0.018, because its layer is
    // thicker than its 14 mm pipe.
    EXPECT_THAT(zeilen[1]->alternativen,
                UnorderedElementsAre(Field(&SchichtWerte::dicke, 0.02), Field(&SchichtWerte::dicke, 0.018)));
    EXPECT_EQ(zeilen[2]->name, "Luftschicht");
    EXPECT_EQ(zeilen[2]->unterart, SchichtUnterart::LuftSchwachBelueftet);

    EXPECT_EQ(system->systemTyp, SystemTyp::C);
    EXPECT_EQ(system->verlegeArt, VerlegeArt::Module);
    // Both limits come from the first screed entry, 55 and 16; the 45 and 18 of the alternative
    // Gips have no effect.
    EXPECT_EQ(system->maxVorlaufHeizen, 55);
    EXPECT_EQ(system->minVorlaufKuehlen, 16);
}

TEST_F(Schichtsystem, PipeDataFallBackWhereTheCatalogueIsSilent)
{
    CBauteilElementFHK* system = schichtSystem('A', kNassestrich);
    EXPECT_EQ(system->absMaxKreislaenge, 120);
    // Until a feed-line pipe is loaded, the getter answers for the feed line with the 12 mm of the
    // main pipe.
    EXPECT_EQ(system->getRohrInnendurchmesser(true), 12) << "no feed-line pipe";
    // The cast is valid only because a type A floor is created as CBauteilElementFHBodenN.
    EXPECT_NEAR(static_cast<CBauteilElementFHBodenN*>(system)->calcRohrDruckverlust(100, 150, 35), 205.77, 0.01);

    system->loadRohrdaten(matFindRecord("R14"), false);
    EXPECT_THAT(system->aufbau.rohr, FieldsAre(0.014, 0.002, 0.35, 0.018, 0.2));
    EXPECT_EQ(system->absMaxKreislaenge, 80);

    // ZEMENT is a valid record but no pipe, so loading it has to leave the values of R14 in place
    // instead of clearing them.
    system->loadRohrdaten(matFindRecord("ZEMENT"), false);
    EXPECT_THAT(system->aufbau.rohr, FieldsAre(0.014, 0.002, 0.35, 0.018, 0.2)) << "no such pipe";

    // With true the record is stored as the feed line beside the main pipe. The main pipe is still
    // R14 afterwards, which shows in 0.007, half of its 0.014.
    system->loadRohrdaten(matFindRecord("R20"), true);
    EXPECT_EQ(system->getRohrInnendurchmesser(true), 16);
    EXPECT_EQ(system->getRohrWert3(false), 0.007);
}

TEST_F(Schichtsystem, InsulationOptionsComeFromTheLayerKeys)
{
    // The suffix of a key names the case and the option: G01 is option 1 of Gleichartig, A00 is
    // option 0 of Aussenluft. A02 follows A00 directly, and this gap triggers the message checked
    // below.
    CBauteilElementFHK* system = schichtSystem('A', kNassestrich + QByteArray(R"(,
        "TACKERPLATTE": ["@TACKER", "", 0.03, 0.04], "BILD_G00": ["-", "ohne"], "BILD_G01": ["-", "dünn"],
        "DAEMMUNG_G01": ["@EPS", "", 0.02, 0.04], "DAEMMUNG_A00": ["@EPS", "", 0.04, 0.04],
        "DAEMMUNG2_A00": ["@PUR", "", 0.05, 0.025], "DAEMMUNG_A02": ["@PUR", "", 0.1, 0.025],
        "DAEMMUNG_E00": ["@PUR", "", 0.1, 0.025], "BETON": ["@BETON", "", 0.2, 2], "DAEMMUNG9": ["@EPS", "", 0.01])"));
    const CDaemmungTabelle& tabelle = system->daemmung;

    EXPECT_THAT(user.messages,
                ElementsAre("Fehler in der Datensatzerfassung. Dämmoptionen nicht aufsteigend angegeben."));
    // G00, G01 and A00 make three. E00 would be a proper first option of its case, but it stands
    // behind the gap and is lost together with A02.
    EXPECT_EQ(tabelle.getAnzahl(DaemmFall::Keiner), 3) << "reading stops at the gap";
    EXPECT_EQ(tabelle.getOptionText(DaemmFall::Gleichartig, 1), "dünn");
    // DAEMMUNG_A00 and DAEMMUNG2_A00 share one suffix and so form a single option with two
    // records.
    EXPECT_THAT(tabelle.getOption(DaemmFall::Aussenluft, 0)->records, SizeIs(2));

    // 45 mm of screed lie above the pipe; beside and below it, 84 % of 61 mm count towards the back.
    const double estrich = 0.84 * 0.061 / 1.2;
    // The tacker plate gives 0.03 / 0.04 = 0.75 and the concrete 0.2 / 2 = 0.1. G00 adds no
    // insulation, and DAEMMUNG9 below the slab does not count.
    EXPECT_NEAR(tabelle.getOptionWert(DaemmFall::Gleichartig, 0), 0.85, 1e-12);
    // G01 adds 0.02 / 0.04 = 0.5 to the 0.85, hence 1.35. The flag changes only the last term,
    // from 0.17 to 0.10.
    EXPECT_NEAR(system->getDaemmOptionWert(DaemmFall::Gleichartig, 1, false), estrich + 1.35 + 0.17, 1e-12);
    EXPECT_NEAR(system->getDaemmOptionWert(DaemmFall::Gleichartig, 1, true), estrich + 1.35 + 0.10, 1e-12);
    // The two layers of A00 add 0.04 / 0.04 = 1 and 0.05 / 0.025 = 2, so 0.85 becomes 3.85.
    // Towards outside air the last term is 0.04 instead of 0.17.
    EXPECT_NEAR(system->getDaemmOptionWert(DaemmFall::Aussenluft, 0, false), estrich + 3.85 + 0.04, 1e-12);
    // This is the side above the pipe: 0.045 / 1.2 = 0.0375 for the screed that covers it.
    EXPECT_NEAR(system->getDaemmOptionWertB(DaemmFall::Aussenluft, 0, true), 0.0375 + 0.111, 1e-12);
    // The sum is 0.03 + 0.04 + 0.05 for the plate and the two option layers; neither the slab nor
    // DAEMMUNG9 under it is included.
    EXPECT_NEAR(system->getSchichtaufbauWertA(DaemmFall::Aussenluft, 0), 0.12, 1e-12) << "not beyond the slab";
    EXPECT_EQ(system->getSchichtaufbauWertB(DaemmFall::Aussenluft, 0), 0.061);

    // Case 1 has the options 0 and 1, so index 2 is the first one past its end. An invalid case or
    // index gives a null pointer, which callers have to expect.
    for (const auto& [fall, index] : {std::pair{1, 2}, {1, -1}, {6, 0}, {-1, 0}})
        EXPECT_EQ(tabelle.getOption(fall, index), nullptr) << fall << ' ' << index;
}

TEST_F(Schichtsystem, WithoutOptionsEveryCaseGetsTheFallback)
{
    CBauteilElementFHK* system = schichtSystem('A', kNassestrich);
    EXPECT_FALSE(system->daemmung.hatOptionen());
    EXPECT_EQ(system->daemmung.getAnzahl(DaemmFall::Keiner), 0);
    // Option 5 does not exist here, yet the call is allowed and returns the screed above the pipe
    // plus a fixed share.
    EXPECT_NEAR(system->getDaemmOptionWertB(DaemmFall::Erdreich, 5, false), 0.0375 + 0.089, 1e-12);
}

TEST_F(Schichtsystem, StaysUsableWithoutItsCatalogue)
{
    CBauteilElementFHK* system = schichtSystem('A', kNassestrich);
    system->gesperrteRollen = {1, 3};
    // Taken while the catalogue is still there, as the yardstick for the recalculation at the end.
    const double vorher = system->getRasterDaten(1).kennlinie[false][0];
    const QByteArray datei = writeProjekt();

    katalog.reset();
    saveAndReload(system);
    EXPECT_EQ(system->datensatz, nullptr);
    // Equal bytes mean that nothing stored, the locked rolls included, depends on finding the
    // catalogue record again.
    EXPECT_EQ(writeProjekt(), datei);

    // The screed grows from 61 to 90 mm, all of it above the pipe. The recalculation has only the
    // stored layers to work from, and the coefficient must drop by 5 to 20 % without collapsing.
    system->schichtaufbau->findSchicht(SchichtArt::Estrich)->setDicke(0.09);
    system->leseDaemmung();
    system->loadSystemDaten();
    ASSERT_THAT(system->raster, SizeIs(2));
    EXPECT_THAT(system->getRasterDaten(1).kennlinie[false][0], AllOf(Gt(0.8 * vorher), Lt(0.95 * vorher)));
}

TEST_F(Schichtsystem, ShortAndDamagedRecordsKeepTheDefaults)
{
    // The attribute is copied, so it can be cut and altered here without touching the saved node.
    CProAttribut grunddaten = *schichtSystem('A', kNassestrich)->saveToNode()->findAttribut("GD");
    EXPECT_THAT(grunddaten.felder, SizeIs(41));
    // Twelve of the 41 fields are cut off and the first one is made negative. Reading still
    // succeeds, and the members checked below hold their defaults.
    grunddaten.felder.resize(29);
    grunddaten.felder[0] = -1.0;

    CBauteilElementFHBodenN alt;
    EXPECT_TRUE(alt.readAttributes(grunddaten, LadeArt::Projekt));
    EXPECT_EQ(alt.maxKreislaenge, 100);
    EXPECT_EQ(alt.plattenFlags, 0);
    EXPECT_EQ(alt.letztesErlaubtesRaster, 9999);
    EXPECT_THAT(alt.kurveAusKatalog, Each(true));

    // 2e9 still fits into a 32-bit int, so it is its size as a roll number that rules it out. The
    // valid 4 behind it is kept.
    alt.readAttributes({"DisabledRolls", {2e9, 4.0}}, LadeArt::Projekt);
    EXPECT_THAT(alt.gesperrteRollen, ElementsAre(4));
    // An empty text ends the list: "b" is not read, although it is valid by itself.
    alt.readAttributes({"DaemmFallBilder", {CString("a"), CString(), CString("b")}}, LadeArt::Projekt);
    EXPECT_THAT(alt.daemmFallBilder, ElementsAre("a"));
}

TEST_F(Schichtsystem, LayersFindTheMakersMaterialsOnceTheProjectHasThem)
{
    CMatTable* nass = matRootTable("MUSTER\\FBHSystemGruppen.NASS");
    // The system is created before the maker's materials are fetched into the project, so its
    // layers can be linked to them only later, here by the reload.
    CBauteilElementFHK* system =
        createSystemBauteil(nass, matFindRecord("TACKER45"), matFindRecord("PEX17x2"), BauteilArt::Boden);
    ASSERT_TRUE(getHerstellerBaustoffGruppe(matGetParent(nass)));
    // Counted after the first fetch. The second fetch and the reload must not add the same
    // materials again, which the last check compares with this number.
    const std::size_t anzahl = getBaustoffe().size();
    getHerstellerBaustoffGruppe(matGetParent(nass));
    saveAndReload(system);

    const CHtSchicht* estrich = system->schichtaufbau->findSchicht(SchichtArt::Estrich);
    ASSERT_TRUE(estrich->getBaustoffElement());
    EXPECT_EQ(estrich->getBaustoffElement()->katalogRecord, matFindRecord("ZEMENTESTRICH"));
    EXPECT_EQ(findBaustoffByNummer(estrich->getBaustoffNummer()), estrich->getBaustoffElement());
    EXPECT_THAT(getBaustoffe(), SizeIs(anzahl));
}

TEST_F(Schichtsystem, OnlyALayeredSystemTakesItsLayersFromTheStoredNode)
{
    CBauteilElementFHK* system = schichtSystem('A', kNassestrich);
    const ProNodePtr gespeichert = system->saveToNode();
    ASSERT_TRUE(gespeichert->findKind(CHtSchicht::kNodeName));
    // A second copy of the layers under an unknown name shows that the loader goes by the name of
    // the node and not by its content.
    gespeichert->addKind("Fremd", system->schichtaufbau->saveToNode());

    // Each load gets its own fresh copy, so the second one does not depend on what the first did
    // to the node.
    CProNodeBase knoten = *gespeichert;
    CBauteilElementFHBodenN schichten;
    schichten.loadFromNode(knoten, LadeArt::Projekt);
    ASSERT_TRUE(schichten.schichtaufbau);
    EXPECT_TRUE(*schichten.schichtaufbau->saveToNode() == *system->schichtaufbau->saveToNode());
    EXPECT_FALSE(schichten.hasChildren()) << "the other node is dropped";

    knoten = *gespeichert;
    // The plate type reads the very same node but must not take over the layers in it.
    CBauteilElementFHBodenO platte;
    platte.loadFromNode(knoten, LadeArt::Projekt);
    EXPECT_FALSE(platte.schichtaufbau);
}

TEST(Pruefung, LayeredSystemChecksOnlyUntilACheckFindsNothing)
{
    CBauteilElementFHBodenN schichten;
    CBauteilElementFHWandO platte;
    // Both types clear their message count on a reset, but only the layered one is left with a
    // check pending.
    for (CBauteilElementFHK* system : std::initializer_list<CBauteilElementFHK*>{&schichten, &platte}) {
        system->anzahlMeldungen = 2;
        EXPECT_TRUE(system->check(Phase::Zuruecksetzen));
        EXPECT_EQ(system->anzahlMeldungen, 0);
    }
    EXPECT_TRUE(schichten.pruefungOffen);
    EXPECT_FALSE(platte.pruefungOffen);

    // The count is set by hand to stand for the outcome of the last check: 1 keeps the check
    // pending, 0 ends it.
    schichten.anzahlMeldungen = 1;
    schichten.check(Phase::Pruefen);
    EXPECT_TRUE(schichten.pruefungOffen) << "a message keeps the check pending";
    schichten.anzahlMeldungen = 0;
    schichten.check(Phase::Pruefen);
    EXPECT_FALSE(schichten.pruefungOffen);
    schichten.anzahlMeldungen = 3;
    // With no check pending, the reset still returns true but leaves the count alone, so the 3
    // survives.
    EXPECT_TRUE(schichten.check(Phase::Zuruecksetzen));
    EXPECT_EQ(schichten.anzahlMeldungen, 3) << "nothing is left to check";
}

TEST_F(Schichtsystem, PrintDataHoldValuesRowsAndPicture)
{
    CDataTree baum;
    ASSERT_TRUE(schichtSystem('A', kNassestrich)->fillPrintDaten(baum, true));
    const CDataTree& bauteil = baum.children().front();
    EXPECT_EQ(bauteil.value("BAUTEILBEZ"), "FBH01 System Rohr 16");
    // 61 mm of screed less the 16 mm pipe.
    EXPECT_EQ(bauteil.value("DICKE_UEBERDECK"), "0.045");
    ASSERT_THAT(bauteil.children(), SizeIs(3));
    // The first row is the screed: 0.061 / 1.2 = 0.0508, printed with three decimals.
    EXPECT_EQ(bauteil.children().front().value("SCHICHT_RWERT"), "0.051");

    const CString grafik = bauteil.children().back().children().front().value("GRAFIK");
    // The text has a prefix that ends at the first comma; only what follows it is Base64.
    const QImage bild = QImage::fromData(QByteArray::fromBase64(grafik.section(',', 1).toLatin1()));
    ASSERT_EQ(bild.size(), QSize(800, 600));
    // These two pixels pin the upper edge of the drawing in the middle column between rows 250 and
    // 260.
    EXPECT_EQ(bild.pixelColor(400, 250), Qt::white);
    EXPECT_NE(bild.pixelColor(400, 260), Qt::white);
}

TEST(Raster, SearchesHonourRangeAndKey)
{
    CBauteilElementFHBodenN system;
    // Without rasters both calls still answer, with an empty entry and with index 0, so index 0 is
    // no proof that a raster exists.
    EXPECT_EQ(system.getRasterDaten(0).verlegeabstand, 0);
    EXPECT_EQ(system.findRasterZuAbstand(100), 0);

    // The third value is the key that the searches can filter by. The allowed range set below
    // covers the indices 1 and 2, that is 150 and 200 mm.
    system.raster = {{"", 100, 1}, {"", 150, 2}, {"", 200, 1}, {"", 300, 2}};
    system.erstesErlaubtesRaster = 1;
    system.letztesErlaubtesRaster = 2;
    // An index past the end gives the last raster, even though 300 mm lies outside the allowed
    // range.
    EXPECT_EQ(system.getRasterDaten(99).verlegeabstand, 300);
    // The distance is cut to whole millimetres first. 125 is 25 away from both 100 and 150, and
    // the first wins; unrounded, 125.9 would be nearer to 150. The allowed range plays no part
    // here either.
    EXPECT_EQ(system.findRasterZuAbstand(125.9), 0) << "the first of two equally near";

    // The index is passed on from call to call as start and result, so the order of these lines
    // matters.
    int index = -1;
    EXPECT_TRUE(system.findErstesRaster(index, true) && index == 1);
    // The next raster with key 2 is index 3, outside the range. This search fails and leaves the
    // index as it was, while findLetztesRaster below sets it to 0 when it finds nothing.
    EXPECT_TRUE(!system.findNaechstesRaster(index, true, 2) && index == 1);
    EXPECT_TRUE(system.findNaechstesRaster(index, false, 2) && index == 3);
    EXPECT_TRUE(system.findVorherigesRaster(index, true) && index == 2);
    EXPECT_TRUE(system.findLetztesRaster(index, false, 1) && index == 2);
    EXPECT_TRUE(!system.findLetztesRaster(index, false, 9) && index == 0);
}

TEST(Raster, PatternFlagsRestrictOnlyOnceOneIsSet)
{
    CBauteilElementFHBodenN system;
    // With no pattern flag set, a pattern is not restricted. One flag turns the set into a list of
    // permissions, from which Keines stays exempt.
    EXPECT_TRUE(system.isVerlegemusterErlaubt(Verlegemuster::Schnecke));
    system.systemFlags = SystemFlag::Maeander;
    EXPECT_FALSE(system.isVerlegemusterErlaubt(Verlegemuster::Schnecke));
    EXPECT_TRUE(system.isVerlegemusterErlaubt(Verlegemuster::Maeander));
    EXPECT_TRUE(system.isVerlegemusterErlaubt(Verlegemuster::Keines));
}

TEST(DaemmFallKuerzel, NamesCaseAndOption)
{
    // The flag selects the capital letter, as in the layer keys, and the option number is padded
    // to two digits. A negative option leaves just the letter, and an unknown case gives an empty
    // text.
    EXPECT_EQ(CBauteilElementFHK::formatDaemmFallKuerzel(1, 1, true), "G01");
    EXPECT_EQ(CBauteilElementFHK::formatDaemmFallKuerzel(3, 12, false), "u12");
    EXPECT_EQ(CBauteilElementFHK::formatDaemmFallKuerzel(2, -1, false), "n");
    EXPECT_EQ(CBauteilElementFHK::formatDaemmFallKuerzel(6, 0, false), "");
}

namespace {

struct Plattensystem : AufbauTest
{
    Plattensystem()
    {
        // Rows find each other by composed keys: MODUL.R16 joins plate and pipe, BODENG and BODENA
        // join plate and case letter. The spacings are in centimetres, and the last number of a
        // spacing row is its mask.
        installiere(R"("Systemplatten": {"saetze": {
                "BODEN": ["Boden", "Platte ", 6, "0x200", 1, null, null, null, 50], "DECKE": ["Decke", "D", 6, "0x400"],
                "MODUL": ["Modul", "M", 6, "0x240"]}},
            "Rasterdaten": {"saetze": {"A150": [15, 0, 6.7, 2], "A100": [10, 0, 10, 2], "A75": [7.5, 0, 13, 6], "A50": [5, 0, 20, 3]}},
            "Kennlinie": {"saetze": {"A100": [[6], [4.5], [3.6], [3]], "A150": [[5], [4], [3.3], [2.8]]}},
            "Grenzkurve9k": {"saetze": {"A100": [[95], [96], [97], [98]]}},
            "FertigModule": {"saetze": {"MODUL.R16": [[0.1234567891], [10], [20], [30], [40]]}},
            "DaemmungTabelle": {"saetze": {"BODENG": [["ohne"]], "BODENA": [["EPS", "@EPS", "@PUR", 0, null, 0, null, 1.5]]}})");
    }
};

} // namespace

TEST_F(Plattensystem, LoadsTheRastersOfItsMaskInAscendingOrder)
{
    for (const char* platte : {"BODEN", "DECKE"}) {
        SCOPED_TRACE(platte);
        CBauteilElementFHK* system = erzeuge(platte, "R16");
        saveAndReload(system);
        // Only the two rows with mask 2 are loaded. The masks 6 and 3 of A75 and A50 contain that
        // bit as well, so sharing a bit is not enough.
        ASSERT_THAT(system->raster, ElementsAre(Field(&CFBHRasterdaten::verlegeabstand, 100),
                                                Field(&CFBHRasterdaten::verlegeabstand, 150)));
        EXPECT_THAT(system->raster[0].grenzkurve9K[false], ElementsAre(95, 96, 97, 98));
        // The floor's cooling value is derived from the heating curve by adding a covering of
        // 0.0613: 6 / 1.4087 = 4.26. The ceiling keeps its 6.
        EXPECT_NEAR(system->raster[0].kennlinie[true][0],
                    system->art == BauteilArt::Decke ? 6 : 6 / (1 + 0.0613 / 0.15), 1e-9);
        EXPECT_EQ(system->rohrInnendurchmesser, 12);
    }
}

TEST_F(Plattensystem, EqualSpacingsKeepThePlacesThatTheExchangeGivesThem)
{
    // Each entry is exchanged with every later one that is narrower: a moves to the end, behind b.
    installiere(R"("Systemplatten": {"saetze": {"BODEN": ["Boden", "B", 2, "0x200"]}},
        "Rasterdaten": {"saetze": {"A": [15, 1, 6.7, 2, "a"], "B": [15, 2, 6.7, 2, "b"], "C": [10, 3, 10, 2, "c"]}})");
    CBauteilElementFHK* system = erzeuge("BODEN", "R16");
    // The 10 of c is narrower than the 15 of a, so these two change places at once; b and a are
    // equal and stay. A stable sort would give c, a, b instead.
    EXPECT_THAT(system->raster, ElementsAre(Field(&CFBHRasterdaten::name, "c"), Field(&CFBHRasterdaten::name, "b"),
                                            Field(&CFBHRasterdaten::name, "a")));
}

TEST_F(Plattensystem, PipeWithoutCommonMaskKeepsTheRasters)
{
    CBauteilElementFHK* system = erzeuge("BODEN", "R16");
    EXPECT_EQ(system->maxVorlaufHeizen, 50);
    // R20 shares no mask with the plate. Name and circuit length follow the new pipe, but the two
    // rasters loaded for R16 remain.
    system->setSystemplatteUndRohr(matFindRecord("BODEN"), matFindRecord("R20"));
    EXPECT_EQ(system->getName(), "Platte 20");
    EXPECT_EQ(system->maxKreislaenge, 140);
    EXPECT_THAT(system->raster, SizeIs(2));
}

TEST_F(Plattensystem, PrefabricatedModulesHaveLengthsButNoRasters)
{
    CBauteilElementFHK* system = erzeuge("MODUL", "R16");
    saveAndReload(system);
    EXPECT_THAT(system->raster, IsEmpty());
    // The catalogue value has ten decimals and comes back with seven. The four numbers behind it
    // form pairs.
    EXPECT_EQ(system->modulWert, 0.1234568);
    EXPECT_THAT(system->modulLaengen, ElementsAre(Pair(10, 20), Pair(30, 40)));
}

TEST_F(Plattensystem, InsulationAddsTheAssumedSlab)
{
    const auto* system = static_cast<CBauteilElementFHO*>(erzeuge("BODEN", "R16"));
    // With no insulation of its own, the option still has a resistance from the slab. The two
    // values differ by 0.07, as 0.17 and 0.10 do for layers.
    EXPECT_THAT(*system->daemmung.getOption(DaemmFall::Gleichartig, 0),
                FieldsAre(IsEmpty(), "ohne", 0, ElementsAre(DoubleEq(1.008), DoubleEq(0.938)), Each(0)));
    EXPECT_THAT(*system->daemmung.getOption(DaemmFall::Aussenluft, 0),
                FieldsAre(SizeIs(2), "EPS", 1.5, Each(DoubleEq(1.611)), _));
    EXPECT_EQ(system->getDaemmOptionWertB(DaemmFall::Aussenluft, 0, false), 0.1305);
    EXPECT_EQ(system->getMinDaemmwiderstand(DaemmFall::Aussenluft, 0), 1.5);
    // The catalogue has no row for Unbeheizt, so a default answers here, whereas Aussenluft above
    // gets the 1.5 of its own row.
    EXPECT_EQ(system->getMinDaemmwiderstand(DaemmFall::Unbeheizt, 0), 2.62);
}
