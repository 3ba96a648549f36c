/*
 * Checks the import of a web design into the open project. importRooms() builds a JSON design from
 * rooms and replaced top-level members, and importBytes() writes it to a file that the scripted
 * file dialog hands to webAuslegungImportieren(). So a test runs the whole way from file to model,
 * then reads the result back through helpers such as raeume(), bauteil() and boden(). These look
 * into the current project, so their results must be fetched anew after newProjekt().
 */
#include "exchange/web/WebImport.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "koravel/Schicht.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "module/support/ProjectTest.h"
#include "ombrell/Katalog.h"
#include "pendrix/DataTree.h"
#include "pendrix/Files.h"
#include "pendrix/PrintEngine.h"
#include "support/WebDesigns.h"

#include <QJsonDocument>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class WebImportTest : public ProjectTest
{
protected:
    // The dialog uses up the path, so every import sets it anew; without one it counts as
    // cancelled.
    void importBytes(const QByteArray& bytes)
    {
        const CString path = m_folder.filePath("design.webpro");
        writeFileAtomically(path, bytes);
        user.files = {path};
        webAuslegungImportieren();
    }

    /// Imports the rooms into the open project, with some top-level members replaced.
    void importRooms(const QJsonArray& rooms, const QJsonObject& changes = {})
    {
        QJsonObject design = webDesign(rooms);
        // A change replaces a whole member, so a test with its own geschosse gives no rooms
        // besides.
        for (const CString& name : changes.keys())
            design[name] = changes[name];
        importBytes(QJsonDocument(design).toJson());
    }

    // Finds rooms of the whole project, also those that were there before the import.
    static std::vector<Raum*> raeume() { return projekt()->descendants<Raum>(); }
    // Needs a build-up in the project, since the pointer is not checked.
    static CBauteilElementFHK& bauteil() { return *projekt()->findNextElement<CBauteilElementFHK>(); }
    // Relies on the floor being the room's first child.
    static CElexFKHRaumbauteil& boden(const Raum* raum) { return *CElexFKHRaumbauteil::von(raum->getChild(0)); }

private:
    QTemporaryDir m_folder;
};

TEST_F(WebImportTest, SettingsGoToTheSystemAndTheProject)
{
    // Numbers are cut to whole ones and held within int: 199.9 gives 199, 1e300 gives INT_MAX.
    importRooms({webRoom()}, {{"druckverlust_max", 199.9},
                              {"kreislaenge_max", 1e300},
                              {"estrich_zusatzmittel", "NORMAL"},
                              {"verteiler", "AUFPUTZ"},
                              {"regelung", "DRAHT230"},
                              {"spreizung_max", 0},
                              {"verteiler_per_flat", 1},
                              {"separate_border_zones", true}});

    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_TRUE(projekt()->isModified());
    EXPECT_EQ(bauteil().maxDruckverlust, 199);
    EXPECT_EQ(bauteil().maxKreislaenge, INT_MAX);
    EXPECT_EQ(bauteil().erstesErlaubtesRaster, 1);
    EXPECT_EQ(bauteil().letztesErlaubtesRaster, 5);
    EXPECT_NE(bauteil().estrichZusatz.find(matFindRecord("ESTRICHZUSATZ")), nullptr);
    EXPECT_EQ(matGetLinkKey(bauteil().getVerteilerSchrankSets().m_quellSatz), "AUFPUTZ");
    EXPECT_FALSE(bauteil().getEinzelraumregelung().empty());

    const CElexFKHProjekt& daten = *CElexFKHProjekt::aktuell();
    EXPECT_EQ(projekt()->getNormAussenTemperatur(), -14);
    EXPECT_EQ(daten.getVorlaufTemperatur(false), 38);
    EXPECT_EQ(daten.heizen.minSpreizung, 4);
    EXPECT_EQ(daten.heizen.maxSpreizung, 25) << "a spread of 0 keeps the project's";
    EXPECT_FALSE(daten.verteilerProEinheit) << "only the literal true counts";
    EXPECT_TRUE(daten.randzonenEigeneKreise);
}

TEST_F(WebImportTest, AnotherScreedBringsItsLimitAndItsCurves)
{
    importRooms({}, {{"estrich", "ZEMENTESTRICH"}});
    // Kept as a number because newProjekt() takes the build-up away.
    const double zement = bauteil().getRasterDaten(1).getKennlinie(0, false);
    EXPECT_NEAR(zement, 6.4735, 0.007);
    EXPECT_EQ(bauteil().maxVorlaufHeizen, 55);

    newProjekt();
    importRooms({}, {{"estrich", "ANHYDRITESTRICH"}});
    const CHtSchicht& estrich = *bauteil().schichtaufbau->findSchicht(SchichtArt::Estrich);
    EXPECT_EQ(estrich.baustoff, matFindRecord("ANHYDRITESTRICH"));
    EXPECT_DOUBLE_EQ(estrich.getDicke(), 0.062);
    EXPECT_EQ(bauteil().maxVorlaufHeizen, 50);
    EXPECT_GT(bauteil().getRasterDaten(1).getKennlinie(0, false), 1.03 * zement) << "it conducts a third better";
}

TEST_F(WebImportTest, RoomsGetTheirLoadsAreasAndUse)
{
    // Goes into the design as a JSON null, which counts as not given.
    const QJsonValue none;
    importRooms(
        {webRoom({{"desired_value", none}, {"leistung_per_m2", 50}, {"width", 3}, {"height", 4}, {"total_area", 12}}),
         webRoom({{"desired_value", none},
                  {"leistung_per_m2", 50},
                  {"total_area", 12},
                  {"temperature", 24},
                  {"bathroom", false}}),
         webRoom({{"total_area", none}, {"belag", 0.104}, {"adjacent_temperature", 7.26}})});

    ASSERT_THAT(raeume(), SizeIs(3));
    const Raum* rechteck = raeume()[0];
    // 50 W/m² times 3 m * 4 m.
    EXPECT_DOUBLE_EQ(rechteck->getLastManuell(false), 600);
    // The design's height is the length of the floor plan; the room's own height stays 2.5 m.
    EXPECT_EQ(rechteck->laenge.getValue(), 4);
    EXPECT_EQ(rechteck->getHoehe(), 2.5);
    EXPECT_FALSE(rechteck->istBad());

    const Raum* winkel = raeume()[1];
    // Here the load is 50 W/m² times 4 m * 5 m, although the room's area is 12 m².
    EXPECT_DOUBLE_EQ(winkel->getLastManuell(false), 1000);
    // At 24 °C the room is a bathroom, whatever the design says.
    EXPECT_TRUE(winkel->istBad());
    EXPECT_EQ(winkel->getFlaeche(), 12) << "the total area counts, not 4 m × 5 m";
    EXPECT_EQ(boden(winkel).getFlaeche(), 12);

    EXPECT_EQ(boden(raeume()[2]).getFlaeche(), 20);
    // Both values are rounded to one decimal: 0.104 and 7.26 give 0.1 and 7.3.
    EXPECT_DOUBLE_EQ(boden(raeume()[2]).getBelagWiderstand(), 0.1);
    EXPECT_DOUBLE_EQ(boden(raeume()[2]).getTemperaturGegenseite(false), 7.3);
}

TEST_F(WebImportTest, ARoomOfAnotherShapeKeepsItsMeasuresBesideItsArea)
{
    // 24 m² within 6 m × 5 m, as an L-shaped room: its walls are as long as those of the rectangle around it.
    importRooms({webRoom({{"width", 6}, {"height", 5}, {"total_area", 24}})});
    Raum* raum = raeume().front();
    auto* boden = elementCast<RaumBauteil>(raum->getChild(0));
    // The area cannot be worked out from 6 m * 5 m = 30 m², so it has to be saved beside the
    // measures.
    saveAndReload(raum, boden);

    EXPECT_EQ(raum->breite.getValue(), 6);
    EXPECT_EQ(raum->laenge.getValue(), 5);
    EXPECT_EQ(raum->getFlaeche(), 24);
    EXPECT_EQ(boden->getFlaeche(), 24);
    EXPECT_EQ(boden->getName(), "(6.00 x 5.00)");
    const CElexFKHRaumbauteil& daten = *CElexFKHRaumbauteil::von(boden);
    EXPECT_EQ(daten.getFlaeche(), 24);
    // The perimeter comes from the measures, not from the area.
    EXPECT_DOUBLE_EQ(daten.getUmfang(), 2 * (6 + 5));
    double zonen = 0;
    for (const CKreisZone* zone : boden->descendants<CKreisZone>())
        zonen += zone->flaeche;
    // The zones share out the true 24 m², not the 30 of the rectangle.
    EXPECT_NEAR(zonen, 24, 1e-9);

    // at(0) and the dereferenced result need a list of that name in the first print module.
    const CHtPrintListEntry& raumliste =
        **std::ranges::find_if(getRegistry().druckModule.at(0)->listen,
                               [](const CHtPrintListEntry* liste) { return liste->name.contains("Raumliste"); });
    CDC dc;
    raumliste.callback(&dc, &dc, raumliste.engine);
    // Four levels down lies the line of the first room.
    const CDataTree& zeile = *raumliste.engine->data()->child(0)->child(0)->child(0)->child(0);
    EXPECT_EQ(zeile.value("LB") + " x " + zeile.value("LL"), "6.00 x 5.00");
}

TEST_F(WebImportTest, UnknownInsulationCasesBorderOnOutsideAir)
{
    QJsonArray rooms;
    // Cases 0 to 4 become 1 to 5, while 7 and -1 fall back to 4, the one that 3 stands for.
    // Neither option exists, hence 0.
    for (const int fall : {0, 1, 2, 3, 4, 7, -1})
        rooms.append(webRoom({{"insulation_case", fall}, {"insulation_option", fall % 2 ? 99 : -3}}));
    importRooms(rooms);

    std::vector<int> faelle;
    for (const Raum* raum : raeume()) {
        faelle.push_back(boden(raum).daemmFall);
        EXPECT_EQ(boden(raum).daemmOption, 0);
    }
    EXPECT_THAT(faelle, ElementsAre(1, 2, 3, 4, 5, 4, 4));
}

TEST_F(WebImportTest, EdgeZonesShareACircuitUnlessTheyAreToBeSeparate)
{
    for (const bool separate : {false, true}) {
        newProjekt();
        const QJsonObject small{{"width", 3}, {"height", 3}, {"total_area", 9}, {"desired_value", 400}};
        QJsonObject withEdge = small;
        withEdge["border_area"] = 2;
        QJsonObject negativeEdge = small;
        negativeEdge["border_area"] = -2;
        // Only a positive edge area splits off a zone: 9 m² become 2 + 7. The counts hold as long
        // as the rooms are small enough to stay undivided.
        importRooms({webRoom(withEdge), webRoom(small), webRoom(negativeEdge)}, {{"separate_border_zones", separate}});

        const std::vector<CKreisZone*> zonen = raeume()[0]->descendants<CKreisZone>();
        ASSERT_THAT(zonen, SizeIs(2));
        EXPECT_EQ(zonen[0]->kreisTyp, KreisTyp::Randzone);
        EXPECT_DOUBLE_EQ(zonen[0]->flaeche, 2);
        EXPECT_DOUBLE_EQ(zonen[1]->flaeche, 7);
        // Two zones on one connection form one circuit; with the setting each has a connection of
        // its own.
        EXPECT_EQ(zonen[0]->getKreisEingang() != zonen[1]->getKreisEingang(), separate);
        EXPECT_THAT(raeume()[1]->descendants<CKreisZone>(), SizeIs(1));
        EXPECT_THAT(raeume()[2]->descendants<CKreisZone>(), SizeIs(1));
    }
}

TEST_F(WebImportTest, OnlyRoomsWithAConnectionLengthSetTheMeanOne)
{
    importRooms({webRoom({{"connection_length", 4}}), webRoom({{"connection_length", 7}}), webRoom()});

    EXPECT_EQ(raeume()[0]->findNextElement<CKreisZone>()->getKreisEingang()->anbindelaenge, 4);
    EXPECT_EQ(raeume()[1]->findNextElement<CKreisZone>()->getKreisEingang()->anbindelaenge, 7);
    // Ends at 7, not at the average of 5.5, and the room without a length does not touch it.
    EXPECT_EQ(CElexFKHProjekt::aktuell()->mittlereAnbindelaenge, 7);
}

TEST_F(WebImportTest, LevelsAreNumberedWithinTheirParentAndOddItemsSkipped)
{
    // A name that is no text becomes empty, and strings or arrays among the rooms take no number:
    // the fourth item is room 2.
    const QJsonObject flat{{"name", 5}, {"rooms", QJsonArray{webRoom(), "none", QJsonArray(), webRoom()}}};
    importRooms({}, {{"geschosse", QJsonArray{QJsonObject{{"name", "Keller"}, {"flats", "none"}}, 3,
                                              QJsonObject{{"name", "Höhe"}, {"flats", QJsonArray{flat, flat}}}}}});

    QStringList levels;
    for (const CProElement* element : projekt()->getGebaeude()->getChild(0)->descendants()) {
        // Keeps storeys, flats and rooms; this relies on the order of ElementTyp, where surfaces
        // and zones come after Raum.
        if (element->getTyp() <= ElementTyp::Raum)
            levels.append(element->getNummer() + element->getName());
    }
    EXPECT_EQ(levels.join(u' '), "1Keller 2Höhe 1 1Wohnen 2Wohnen 2 1Wohnen 2Wohnen");
}

TEST_F(WebImportTest, TheDesignJoinsTheBuildingAsAPartAndLeavesTheUsersLevelsAlone)
{
    CProElement* ersterTeil = projekt()->getGebaeude()->getChild(0);
    // The added storey marks the part as used, so the import must put its own beside it.
    ersterTeil->createChild(ElementTyp::Geschoss)->setBezeichnung("Dachgeschoss");
    auto* verteiler = strang()->createChild<CVerteilerElement>();
    verteiler->zugeordneteEbeneId = geschoss()->getId();
    importRooms({webRoom()});

    ASSERT_EQ(projekt()->getGebaeude()->getChildCount(), 2);
    EXPECT_EQ(projekt()->getGebaeude()->getChild(0), ersterTeil);
    EXPECT_THAT(ersterTeil->descendants(), SizeIs(3)) << "storey, flat and the storey that the user added";
    EXPECT_EQ(findElementById(verteiler->zugeordneteEbeneId), geschoss());
    EXPECT_THAT(projekt()->getGebaeude()->getChild(1)->descendants<Raum>(), SizeIs(1));

    newProjekt();
    // The id is kept, not the pointer, because the import destroys this part.
    const int alterTeil = projekt()->getGebaeude()->getChild(0)->getId();
    importRooms({webRoom()});
    ASSERT_EQ(projekt()->getGebaeude()->getChildCount(), 1) << "the untouched part of a new project makes way";
    EXPECT_NE(projekt()->getGebaeude()->getChild(0)->getId(), alterTeil);
}

TEST_F(WebImportTest, SeveralFlatsOfAStoreyAreShownAndGetAManifoldEach)
{
    const QJsonObject flat{{"rooms", QJsonArray{webRoom()}}};
    // One manifold per flat has to be asked for with the literal true; 1 would not do.
    importRooms(
        {}, {{"verteiler_per_flat", true}, {"geschosse", QJsonArray{QJsonObject{{"flats", QJsonArray{flat, flat}}}}}});

    EXPECT_TRUE(projekt()->hatWohnungen());
    EXPECT_THAT(projekt()->descendants(ElementTyp::Verteiler), SizeIs(2));
}

TEST_F(WebImportTest, ADesignWithoutStoreysStillMarksTheProjectAndKeepsItsRooms)
{
    addRoom("Bestand");
    importRooms({}, {{"geschosse", "none"}});

    // The settings are taken over all the same, so the project counts as changed.
    EXPECT_TRUE(projekt()->isModified());
    EXPECT_THAT(raeume(), SizeIs(1));
}

TEST_F(WebImportTest, ARefusedFileIsNamedOnceAndChangesNothing)
{
    // A snapshot of the whole saved project shows any trace that a refused import leaves.
    const QByteArray before = writeProjekt();
    const auto expectRefusal = [&](const CString& reason) {
        EXPECT_EQ(user.messages.size(), 1) << reason.toStdString();
        EXPECT_TRUE(user.saw(reason)) << user.messages.join(u'\n').toStdString();
        EXPECT_TRUE(writeProjekt() == before) << reason.toStdString();
        EXPECT_FALSE(projekt()->isModified());
        // Cleared here so that the next refusal is counted alone.
        user.messages.clear();
    };

    const std::pair<const char*, const char*> unknownKeys[] = {{"vendor", "muster"},
                                                               {"System_group", "nass"},
                                                               {"System_name", "TACKER99"},
                                                               {"pipe_name", "KEINROHR"},
                                                               {"pipe_name", "TACKERNADEL"}};
    // One key is replaced at a time, the others stay valid.
    for (const auto& [member, key] : unknownKeys) {
        importRooms({webRoom()}, {{member, key}});
        expectRefusal(CString("Ein Datensatz mit dem Kürzel \"%1\" ist nicht installiert").arg(key));
    }

    // All three keys are known, but they describe a ceiling.
    importRooms({webRoom()}, {{"System_group", "DECKE"}, {"System_name", "MODULDECKE"}, {"pipe_name", "PERT12"}});
    expectRefusal("lässt sich nicht als Fußboden anlegen");

    // The last file is nested a million deep: the parser must give up with an error and not run
    // out of stack.
    const std::pair<QByteArray, const char*> badFiles[] = {{"", "leer"},
                                                           {"{\n\"vendor\" \"MUSTER\"}", "Zeile 2"},
                                                           {"[1]", "keine Webauslegung"},
                                                           {QByteArray(1'000'000, '['), "Zeile 1"}};
    for (const auto& [bytes, reason] : badFiles) {
        importBytes(bytes);
        expectRefusal(reason);
    }

    user.files = {"/nowhere/design.webpro"};
    webAuslegungImportieren();
    expectRefusal("gibt es nicht");

    // The path before is used up, so the dialog returns nothing.
    webAuslegungImportieren();
    EXPECT_THAT(user.messages, IsEmpty()) << "a cancelled dialog";
}

} // namespace
