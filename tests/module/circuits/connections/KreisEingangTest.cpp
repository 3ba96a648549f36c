/*
 * Checks what a circuit's connection to its manifold tells and keeps: the rooms it serves, its
 * number, the text of its valve setting, its control and its saved record. The second group checks
 * how manifolds and circuits are renumbered. Both groups run on the plain DesignTest fixture, and
 * the tests mostly set fields by hand instead of calculating, so that each answer can be traced to
 * one value.
 */
#include "circuits/connections/Tichelmann.h"
#include "circuits/connections/VerteilerNummerierung.h"
#include "module/support/DesignTest.h"

using testing::ElementsAre;

using Connection = DesignTest;

TEST_F(Connection, IsNamedAfterTheRoomsItServes)
{
    const HeatedRoom living = addHeatedRoom("Wohnküche");
    Raum* hall = addRoom("Flur");
    Raum* kitchen = addRoom("Küche");
    // The feed line only passes through the hall, so the hall is missing from the name below.
    addZone(addSurface(hall), living.connection, {.kind = KreisTyp::Zuleitung});
    // Two zones follow the first one, another in the living room and then one in the kitchen. The
    // living room still appears only once in the name.
    CKreisZone* last = addZone(addSurface(kitchen), addZone(living.floor, living.zone));

    EXPECT_EQ(living.connection->getTypName(), "Wohnküche\\Küche");
    EXPECT_EQ(living.connection->getHauptZone(), living.zone);
    EXPECT_EQ(living.connection->getVersorgterRaum(), living.room);

    // The main zone follows the served room, so the kitchen's zone takes over.
    living.connection->versorgterRaumId = kitchen->getId();
    EXPECT_TRUE(last->istHauptZone());
    living.connection->versorgterRaumId = hall->getId();
    EXPECT_EQ(living.connection->getVersorgterRaum(), hall);
    // A room that the circuit does not reach is ignored.
    living.connection->versorgterRaumId = addRoom("Bad")->getId();
    EXPECT_EQ(living.connection->getVersorgterRaum(), kitchen) << "the room of the last zone";

    living.connection->setBezeichnung("Kreis Süd");
    EXPECT_EQ(living.connection->getTypName(), "Kreis Süd");
}

TEST_F(Connection, WithoutZonesGivesNeutralAnswers)
{
    // Created directly, since addZone would put a zone on it. With no zones the pipe length is
    // that of the feed pipe alone.
    auto* connection = addManifold()->createChild<CKreisEingang>();
    connection->anbindelaenge = 7;
    EXPECT_THAT(calculate(), testing::IsEmpty());
    EXPECT_EQ(connection->getVersorgterRaum(), nullptr);
    EXPECT_EQ(connection->getTypName(), "Verteileranschluss");
    EXPECT_EQ(connection->getGesamtRohrlaenge(true), 7);
    EXPECT_FALSE(connection->isValidParent(strang()));
}

TEST_F(Connection, ARingTakesTwoOutlets)
{
    CVerteilerElement* manifold = addManifold();
    CProElement* floor = addSurface(addRoom("Halle"));
    QStringList designations;
    // The ring comes third on purpose: it takes numbers 3 and 4, so the next circuit gets 5, and
    // four circuits count as five.
    for (const enKreisTyp kind :
         {KreisTyp::Aufenthaltszone, KreisTyp::Randzone, KreisTyp::RingZuleitung, KreisTyp::Aufenthaltszone})
        designations << addZone(floor, manifold, {.kind = kind})->getKreisEingang()->getBezeichnung();

    EXPECT_THAT(designations, ElementsAre("VA01", "VA02", "VA3+4", "VA05"));
    EXPECT_EQ(manifold->getAnzahlKreise(), 5);
}

TEST_F(Connection, ShowsTheSettingOfItsKindOfValve)
{
    const HeatedRoom living = addHeatedRoom();
    CKreisEingang& connection = *living.connection;
    // Each source gets numbers of its own, so the text shows where it came from: heating, cooling
    // or the connection itself.
    connection.heizFall = {.pumpenDrehzahl = 3200.4, .durchflussText = "1.1", .voreinstellungText = "3"};
    connection.kuehlFall = {.durchflussText = "2.2", .voreinstellungText = "4"};
    connection.durchflussText = "3.3";
    connection.voreinstellungText = "5";

    QStringList texts;
    // Runs backwards from priority for cooling and ends at a setting for each case, which the
    // checks below rely on.
    for (int mode = VentilEinstellung::VorrangKuehlen; mode >= VentilEinstellung::JeFall; --mode) {
        projectData().ventilEinstellung = mode;
        texts << connection.getVentileinstellungText(kCooling, true, true);
    }
    EXPECT_THAT(texts, ElementsAre("4 (2.2 l/min)", "3 (1.1 l/min)", "5 (3.3 l/min)", "4 (2.2 l/min)"));

    texts.clear();
    connection.heizFall.voreinstellungText.clear();
    // With the setting cleared, the flow stands without brackets. The pump speed is rounded to
    // whole turns, and the unknown mode 7 gives an empty text.
    for (const int mode : {VentilModus::Voreinstellung, VentilModus::Pumpe, VentilModus::Durchflussregler, 7}) {
        manifoldData(living.manifold).ventilModus = mode;
        texts << connection.getVentileinstellungText(kHeating, true, false);
    }
    EXPECT_THAT(texts, ElementsAre("1.1 l/min", "3200 U/min", "1.1 l/h", ""));

    // Back to a mode that has a setting, so that the missing control can only come from the
    // Tichelmann line.
    manifoldData(living.manifold).ventilModus = VentilModus::Voreinstellung;
    living.zone->anbinden(living.manifold->createChild<CTichelmann>());
    EXPECT_EQ(living.zone->getKreisEingang()->getRegelungsArt(kHeating), RegelungsArt::Keine);
}

TEST_F(Connection, AControlIsAssignedToAllCircuitsOfTheRoom)
{
    const HeatedRoom living = addHeatedRoom();
    // A second circuit for the same room, but on another manifold.
    CKreisEingang* second = addZone(living.floor, addManifold())->getKreisEingang();
    CKreisEingang* other = addHeatedRoom("Bad").connection;
    const CProElement* standard = regelung();
    const CProElement* control = projekt()->getAnlagenWurzel()->createChild(ElementTyp::Regelung);

    living.connection->setEinzelraumRegelung(control);
    EXPECT_EQ(second->getEinzelraumRegelung(), control);
    EXPECT_EQ(other->getEinzelraumRegelung(), standard);
}

TEST_F(Connection, KeepsItsSettingsAndReadsOlderRecords)
{
    CKreisEingang* connection = addHeatedRoom().connection;
    connection->anbindelaenge = 7.5;
    connection->boegenRL = 3;
    connection->kuehlFall = {.spreizung = 4, .spreizungFest = true, .vorgegebeneSpreizung = 6};

    CProAttribut record = *connection->saveToNode()->findAttribut("GD");
    // A field added to the record fails here first. The cuts below, which imitate shorter records,
    // then need another look.
    ASSERT_EQ(record.felder.size(), 17);
    // Drops the typed spreads of the two cases at the end of the record.
    record.felder.resize(15);
    CKreisEingang withoutTyped;
    ASSERT_TRUE(withoutTyped.readAttributes(record, LadeArt::Projekt));
    EXPECT_TRUE(withoutTyped.istFallGesperrt(kCooling));
    EXPECT_EQ(withoutTyped.getSpreizungFuerEingabe(kCooling), 4) << "the stored spread is all there is";
    // Nine fields still hold the feed length, but neither the bends nor the fixed spread, which
    // keep their defaults.
    record.felder.resize(9);
    CKreisEingang older;
    ASSERT_TRUE(older.readAttributes(record, LadeArt::Projekt));
    EXPECT_EQ(older.anbindelaenge, 7.5);
    EXPECT_EQ(older.boegenRL, 0);
    EXPECT_FALSE(older.istFallGesperrt(kCooling));

    saveAndReload(connection);
    EXPECT_EQ(connection->boegenRL, 3);
    EXPECT_TRUE(connection->istFallGesperrt(kCooling));
    EXPECT_EQ(connection->getSpreizung(kCooling), 4);
    EXPECT_EQ(connection->getSpreizungFuerEingabe(kCooling), 6);
}

using ManifoldNumbering = DesignTest;

TEST_F(ManifoldNumbering, DeletesEmptyManifoldsButKeepsThoseWithRadiators)
{
    CProElement* first = addHeatedRoom().manifold;
    // A connection without zones does not keep its manifold alive.
    addManifold()->createChild<CKreisEingang>();
    CProElement* radiators = addManifold();
    radiators->createChild(ElementTyp::Heizkoerper);
    const HeatedRoom last = addHeatedRoom("Bad");
    // A number out of order, to show that circuits are numbered anew as well.
    last.connection->nummer = 9;

    nummeriereVerteilerNeu();
    EXPECT_THAT(strang()->children(), ElementsAre(first, radiators, last.manifold));
    EXPECT_EQ(last.manifold->nummer, 3);
    EXPECT_EQ(last.connection->nummer, 1);
}

TEST_F(ManifoldNumbering, KeepsTheLastManifold)
{
    // Both manifolds are empty, yet one has to remain, and it is the last one that does.
    addManifold();
    CProElement* last = addManifold();
    nummeriereVerteilerNeu();
    EXPECT_THAT(strang()->children(), ElementsAre(last));
    EXPECT_EQ(last->nummer, 1);
}
