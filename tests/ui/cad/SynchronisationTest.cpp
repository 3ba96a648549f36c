/*
 * Checks the exchange between the project and the drawing file. Most tests fill the project with a
 * first run, change one side or both, and run `synchronise()` again. Project elements are then
 * looked up by the handle of their drawn object, and the objects themselves through `drawn()`.
 * Where nothing may change, the written project from `stored()` and the file's content are
 * compared as a whole.
 */
#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/zones/RefKreisZone.h"
#include "exchange/sync/AbgleichAnfrage.h"
#include "exchange/sync/CadAbgleich.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "koravel/Host.h"
#include "koravel/ProjektDatei.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VarTabelle.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "ui/cad/DrawingTest.h"

using Synchronisation = DrawingTest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The opening fields of a system key; the tests append the remaining ones, separated by colons.
const CString kTacker = "MUSTER:NASS:0:TACKER45:PEX17x2";

// The whole project in its written form, so that a comparison also catches changes in elements the
// test does not name.
std::string stored()
{
    return writeProjekt().toStdString();
}

} // namespace

TEST_F(Synchronisation, BuildsRoomsManifoldsAreasAndCircuitsFromTheExample)
{
    // Key 1 turns on the search for new objects and 0 starts the run. Without the 1, nothing drawn
    // would be added.
    user.menuKeys = {"1", "0"};
    cadAbgleich();

    ASSERT_EQ(user.messages.size(), 1);
    // Handles count in hexadecimal: zones 40 to 4A are eleven, rooms 10 to 15 and laying areas 30
    // to 35 six each.
    EXPECT_TRUE(user.saw("hinzu:\r\n- 6 Räume\r\n- 6 Verlegeflächen\r\n- 11 Kreiszonen\r\n- 2 Verteiler"));
    EXPECT_EQ(room("13")->getName(), "Bad");
    EXPECT_EQ(room("13")->nummer, 4);
    EXPECT_EQ(room("13")->getHeizTemperatur().getValue(), 24);
    EXPECT_EQ(room("13")->getFlaeche(), 8);
    EXPECT_EQ(room("13")->getParent(), wohnung());
    EXPECT_EQ(room("14")->getParent()->getName(), "Einliegerwohnung");
    EXPECT_TRUE(projekt()->hatWohnungen());

    const auto* upstairs = elementCast<CVerteilerElement>(findElementByCADKey("21"));
    EXPECT_EQ(upstairs->getName(), "Verteiler (Einliegerwohnung)");
    EXPECT_EQ(upstairs->zugeordneteEbeneId, room("14")->getParent()->getId());
    EXPECT_EQ(strang()->descendants(ElementTyp::Verteiler).size(), 2U);

    EXPECT_EQ(area("30")->getSystemKey(), drawn("30").text("systemKey"));
    EXPECT_EQ(area("30")->getBelagWiderstandVariable(), "Parkett");
    EXPECT_EQ(area("30")->getFlaeche(), 27);
    // Both areas use the same construction element, so a change to it affects both.
    EXPECT_EQ(area("30")->getBauteilElement(), area("31")->getBauteilElement());
    EXPECT_EQ(area("35")->getArt(), RaumbauteilArt::Decke);

    EXPECT_EQ(zone("42")->getSystemDaten().verlegeabstand, 150);
    EXPECT_EQ(zone("42")->getKreisEingang()->nummer, 2);
    // Zones in series are nested through their references: 41 lies behind 40, and 44 behind 43.
    EXPECT_EQ(zone("41")->getReferenz()->getParent(), zone("40")->getReferenz());
    EXPECT_EQ(zone("44")->getReferenz()->getParent(), zone("43")->getReferenz());
    // A blind area has no circuit and therefore no reference.
    EXPECT_EQ(zone("47")->getReferenz(), nullptr);
    EXPECT_EQ(zone("49")->laenge, 2000);
    EXPECT_NEAR(zone("49")->flaechenFaktor, 2.28 / 2.4, 1e-9);
}

TEST_F(Synchronisation, TheDrawingFileHoldsTheResultsAndAFurtherRunChangesNothing)
{
    importAndCalculate();
    // Connects anew to the file, so the checks below see what was written and not what was still
    // in memory.
    connectAs(CadKind::Dwg);

    const CElexVerteiler& manifold = *CElexVerteiler::von(findElementByCADKey("20"));
    // Makes sure there is a real result; otherwise two equal zeros would satisfy the comparison
    // below.
    ASSERT_GT(manifold.heizFall.leistungGesamt, 1000);
    EXPECT_EQ(drawn("20").parameter("TAV_HT_DESIGN_HEATRATE"), Format("%.0f W", manifold.heizFall.leistungGesamt));
    EXPECT_EQ(drawn("42").parameter("TAV_HT_MASSFLOWRATE"),
              Format("%.1f kg/h", zone("42")->getKreisEingang()->heizFall.massenstrom));
    EXPECT_EQ(drawn("30").parameter("TAV_BA_ZONE_AREA"), "27.0 m²");
    EXPECT_EQ(drawn("42").extendedData.at("TAV_HZ_BT").size(), 30U);

    const std::string project = stored();
    const std::optional<QByteArray> drawing = readFile(path());
    synchronise();
    EXPECT_EQ(stored(), project);
    EXPECT_EQ(readFile(path())->toStdString(), drawing->toStdString());
    EXPECT_THAT(user.messages, IsEmpty());

    saveAndReload();
    berechneProjekt();
    // Taken after reloading and calculating, so the comparison covers only what the
    // synchronisation itself does.
    const std::string reloaded = stored();
    synchronise();
    EXPECT_EQ(stored(), reloaded);
}

// One run has to fetch, calculate and send in that order. If it sent first, the labels would show
// the load from before the change and a second run would be needed.
TEST_F(Synchronisation, ARaisedLoadReachesTheDrawingCalculatedInOneRun)
{
    importAndCalculate();
    CProElement* manifold = findElementByCADKey("20");
    // The example's manifold gets its label by hand; the zone's label is created by the call in
    // the next line.
    saveElementCADKey(manifold, cad->drawing().add(ObjectType::Label).handle, CadSlot::Etikett);
    ASSERT_TRUE(zone("42")->etikettInCad());
    const CElexVerteiler& results = *CElexVerteiler::von(manifold);
    const double before = results.heizFall.leistungGesamt;

    room("10")->setLastManuell(1500, false);
    synchronise();
    EXPECT_THAT(user.messages, IsEmpty());
    const std::string project = stored();
    const std::optional<QByteArray> drawing = readFile(path());
    const DrawingObject& manifoldLabel = drawn(getElementCADKey(manifold, CadSlot::Etikett));
    const DrawingObject& zoneLabel = drawn(getElementCADKey(zone("42"), CadSlot::Etikett));

    // All circuits of the living room hang on this manifold, so it supplies at least the 1000 W added there.
    EXPECT_GE(results.heizFall.leistungGesamt - before, 1000);
    EXPECT_EQ(manifoldLabel.line("QGES_H"), Format("%.0f W", results.heizFall.leistungGesamt));
    EXPECT_EQ(zoneLabel.line("MSTROM_H"), Format("%.1f kg/h", zone("42")->getKreisEingang()->heizFall.massenstrom));

    // A calculation and a further run find nothing left to bring up to date.
    berechneProjekt();
    EXPECT_EQ(stored(), project);
    synchronise();
    EXPECT_EQ(readFile(path())->toStdString(), drawing->toStdString());
}

// Changes to different objects on both sides must survive a single run: the first three are made
// in the project, the others in the drawing, and neither side may overwrite the other.
TEST_F(Synchronisation, ChangesTravelBothWays)
{
    importAndCalculate();
    // The colon also separates fields in the keys exchanged here, so the name must come through
    // whole.
    room("10")->setBezeichnung("Wohnen: Essen");
    zone("42")->systemIndex = area("30")->getBauteilElement()->findRasterZuAbstand(200);
    area("31")->setBelagWiderstandText("0.15");
    // The room number is text: "007" keeps its zeros as the designation, while `nummer` stays 2.
    drawn("11").values["roomNumber"] = "007";
    drawn("11").values["roomHeatingTemperature"] = 22;
    drawn("46").values["pipeSpacing"] = 150;
    // The decimal comma and the empty last field are deliberate: the key comes back with 0.05 and
    // with 10 filled in at the end.
    drawn("33").values["systemKey"] = kTacker + ":100:Fliese 2= 0,05:15:";
    drawn("33").values["area"] = 7.5;
    drawn("48").values["conElementId"] = "20";
    drawn("48").values["conAnsNr"] = 6;
    synchronise();

    EXPECT_EQ(drawn("10").text("roomName"), "Wohnen: Essen");
    EXPECT_EQ(room("10")->getName(), "Wohnen: Essen");
    EXPECT_EQ(drawn("42").number("pipeSpacing"), 200);
    // 15 m² at a spacing of 200 mm take 15 / 0.2 = 75 m.
    EXPECT_EQ(zone("42")->rohrlaenge, 75);
    EXPECT_EQ(drawn("31").text("systemKey"), kTacker + ":500:0.15:10:10");

    EXPECT_EQ(room("11")->getBezeichnung(), "007");
    EXPECT_EQ(room("11")->nummer, 2);
    EXPECT_EQ(room("11")->getHeizTemperatur().getValue(), 22);
    EXPECT_EQ(zone("46")->getSystemDaten().verlegeabstand, 150);
    EXPECT_EQ(area("33")->getSystemKey(), kTacker + ":100:Fliese 2= 0.05:15:10");
    EXPECT_EQ(area("33")->getFlaeche(), 7.5);
    EXPECT_EQ(zone("48")->getVerteiler(), findElementByCADKey("20"));
    EXPECT_EQ(zone("48")->getKreisEingang()->nummer, 6);
}

TEST_F(Synchronisation, ConnectionsKeepTheirSettingsAndSwapTheirOutlets)
{
    importAndCalculate();
    CKreisEingang* connection = zone("42")->getKreisEingang();
    // The drawing does not set this length, so it survives only if the connection is kept and not
    // built anew.
    connection->anbindelaenge = 17;
    // Zone 42 moves from outlet 2 to 5. Zones 45 and 46 no longer name an outlet, so they have to
    // make do with what is free: 46 ends up on the vacated 2, and 45 on 4.
    drawn("42").values["conAnsNr"] = 5;
    drawn("46").values.remove("conAnsNr");
    drawn("45").values.remove("conAnsNr");
    drawn("48").values["conElementId"] = "34";
    drawn("49").values["conElementId"] = "47";
    synchronise();

    EXPECT_EQ(zone("42")->getKreisEingang(), connection);
    EXPECT_EQ(connection->anbindelaenge, 17);
    EXPECT_EQ(connection->nummer, 5);
    EXPECT_EQ(zone("46")->getKreisEingang()->nummer, 2);
    EXPECT_EQ(zone("45")->getKreisEingang()->nummer, 4);
    // Neither a laying area nor an unconnected zone is something to be connected to.
    EXPECT_EQ(zone("48")->getVerteiler(), findElementByCADKey("21"));
    EXPECT_EQ(zone("49")->getVerteiler(), findElementByCADKey("21"));
}

// Two zones that name the same outlet are put in series, so 46 comes to lie behind 45. Zone 42
// refers to 48, which has the higher handle, so a connection must not depend on its target having
// been handled first.
TEST_F(Synchronisation, ZonesAtOneOutletFormOneCircuitWhateverTheOrderOfTheDrawing)
{
    drawn("46").values["conAnsNr"] = 4;
    drawn("42").values["conElementId"] = "48";
    drawn("44").values.remove("conElementId");
    synchronise();

    EXPECT_EQ(zone("46")->getReferenz()->getParent(), zone("45")->getReferenz());
    EXPECT_EQ(zone("42")->getReferenz()->getParent(), zone("48")->getReferenz());
    // Zone 44 names nothing to connect to, yet it still gets a connection of its own.
    EXPECT_NE(zone("44")->getKreisEingang(), nullptr);
}

TEST_F(Synchronisation, CircuitsSideBySideBehindAFeedLineStaySo)
{
    synchronise();
    // Zones 44 and 45 now lie side by side behind 43, which the drawing confirms in the next line.
    // A rebuild from the drawing alone could put them in series instead, as it does with the
    // newcomer 46.
    zone("45")->anbinden(zone("43"));
    drawn("45").values["conElementId"] = "43";
    drawn("46").values["conElementId"] = "43";
    synchronise();

    EXPECT_EQ(supplyOf(zone("44")), "43 20/3");
    EXPECT_EQ(supplyOf(zone("45")), "43 20/3");
    EXPECT_EQ(supplyOf(zone("46")), "44 43 20/3") << "one that is new there joins the first";
}

TEST_F(Synchronisation, PipeLengthsAreDrawnOrComputedAndSharedAsDrawn)
{
    struct Case
    {
        // Whether the project is set to use drawn lengths. The last case shows that type "Z" takes
        // them even when this is off.
        bool useDrawn;
        const char* type;
        // The two drawn lengths. When they are not used they still give the ratio: 40 and 45 split
        // the computed 100 m into 100 × 40 / 85 and 100 × 45 / 85. A drawn total of 3 m is too
        // little for 10 m², so 2 and 1 merely split the 100 m two to one.
        double drawn1, drawn2;
        // The expected shares of the zone and its partner. A share of 0 is raised to 0.01 and the
        // partner gives up that much, so the total stays 100 or 85.
        double own, partner;
    };
    // 10 m² at 100 mm take 100 m.
    constexpr Case kCases[] = {
        {true, "A", 40, 45, 40, 45},
        {true, "A", 2, 1, 200.0 / 3, 100.0 / 3},
        {false, "A", 40, 45, 100 * 40.0 / 85, 100 * 45.0 / 85},
        {false, "A", 0, 0, 0.01, 99.99},
        {true, "A", 0, 85, 0.01, 84.99},
        {false, "Z", 50, 45, 50, 45},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        // Every case draws a new object, so it gets a fresh zone that carries nothing over from
        // the case before.
        DrawingObject& pipe = cad->drawing().add(ObjectType::PipeArea);
        pipe.values = {{"isoAreaId", "31"}, {"zoneType", c.type},   {"pipeSpacing", 100},
                       {"area", 10},        {"pipeLen1", c.drawn1}, {"pipeLen2", c.drawn2}};
        CElexFKHProjekt::aktuell()->cadGezeichneteRohrlaengen = c.useDrawn;
        synchronise();
        EXPECT_NEAR(zone(pipe.handle)->rohrlaengeAnteil, c.own, 1e-9);
        EXPECT_NEAR(zone(pipe.handle)->partner->rohrlaengeAnteil, c.partner, 1e-9);
    }
}

TEST_F(Synchronisation, AZoneWithoutADrawnPipeStillCoversItsLoad)
{
    // Removed before the first import, so the zone never had a drawn length to fall back on.
    drawn("48").values.remove("pipeLen1");
    importAndCalculate();
    EXPECT_NEAR(zone("48")->getGerundeteLeistung(false), 500, 5);
}

TEST_F(Synchronisation, AChangedSpacingHoldsWithDrawnLengthsToo)
{
    CElexFKHProjekt::aktuell()->cadGezeichneteRohrlaengen = true;
    synchronise();
    // 97 is the drawn length; 15 m² at 150 mm would compute to 100.
    EXPECT_EQ(zone("42")->rohrlaenge, 97);
    zone("42")->systemIndex = area("30")->getBauteilElement()->findRasterZuAbstand(200);
    synchronise();

    EXPECT_EQ(zone("42")->getSystemDaten().verlegeabstand, 200);
    // The drawn pipe belongs to the old spacing, so its 97 m no longer apply and the length is
    // computed: 15 / 0.2 = 75.
    EXPECT_EQ(zone("42")->rohrlaenge, 75);
}

TEST_F(Synchronisation, ABlindAreaGetsNeitherPipeNorConnection)
{
    synchronise();
    ASSERT_TRUE(aendereKreisTyp(zone("45"), KreisTyp::Blindflaeche));
    synchronise();
    // The area's update is also called directly with every flag, because this route must not give
    // the blind zone a pipe or a connection either. Zone 47 comes blind from the drawing, while 45
    // was changed in the project.
    area("32")->cadAktualisieren({zone("45")}, false, CadUpdateFlags::Alle);

    for (const char* handle : {"47", "45"}) {
        EXPECT_EQ(zone(handle)->rohrlaenge, 0) << handle;
        EXPECT_EQ(zone(handle)->getReferenz(), nullptr) << handle;
    }
}

TEST_F(Synchronisation, DrawnRoomsStayApartThoughNumberAndNameAgree)
{
    // Returns a copy of the handle, so it stays usable after further objects are added. The two
    // numbers differ only after the point.
    const auto drawOffice = [this](const char* number) {
        DrawingObject& object = cad->drawing().add(ObjectType::Room);
        object.values = {{"roomNumber", number}, {"roomName", "Büro"}};
        return object.handle;
    };
    const CString first = drawOffice("7.01");
    const CString second = drawOffice("7.02");
    synchronise();
    ASSERT_NE(room(first), nullptr);
    EXPECT_EQ(room(first)->getBezeichnung(), "7.01");
    EXPECT_EQ(room(second)->getBezeichnung(), "7.02");

    // A room that is drawn anew is recognised, though.
    Raum* office = room(second);
    office->createChild<RaumBauteil>();
    // Erased and drawn again between two runs, the room has a new handle. It is found by its
    // number and name, and the project element keeps its identity.
    cad->drawing().erase(second);
    const CString anew = drawOffice("7.02");
    synchronise();
    EXPECT_EQ(room(anew), office);
}

TEST_F(Synchronisation, AModuleSetsTheAreaFactorOnlyWhenItIsKnown)
{
    synchronise();
    // The unknown module leaves the factor at the 0.95 that follows from the first run (2.28 /
    // 2.4); the blind module sets it to 0.
    drawn("49").values["systemKey"] = "MUSTER:DECKE:1:MODULDECKE:PERT12:3:100:MODULDECKE:UNBEKANNT";
    drawn("4A").values["systemKey"] = "MUSTER:DECKE:1:MODULDECKE:PERT12:3:100:MODULDECKE:BLIND1000x600";
    synchronise();

    EXPECT_NEAR(zone("49")->flaechenFaktor, 0.95, 1e-9);
    EXPECT_EQ(zone("4A")->flaechenFaktor, 0);
}

TEST_F(Synchronisation, TakesOverWhatTheProjectAlreadyHas)
{
    Raum* kitchen = addRoom("Küche");
    kitchen->nummer = 2;
    std::vector<RaumBauteil*> floors;
    // Area 31 is drawn with 12 m². 13 and 11 are equally close to it, and the element with 13,
    // which comes first, is expected to be taken.
    for (const double size : {14.0, 13.0, 11.0}) {
        floors.push_back(kitchen->createChild<RaumBauteil>());
        floors.back()->flaeche = size;
    }
    // Named like the storey and the flat of the drawing
    const Raum* namesake = addRoom("Obergeschoss");
    strang()->createChild(ElementTyp::Verteiler);
    strang()->createChild(ElementTyp::Verteiler)->createChild(ElementTyp::Heizkoerper);
    synchronise();

    EXPECT_EQ(room("11"), kitchen);
    EXPECT_EQ(findElementByCADKey("31"), floors[1]);
    // A name is matched only among elements of the same kind, so the room called like the storey
    // gets no children.
    EXPECT_FALSE(namesake->hasChildren());
    EXPECT_EQ(room("14")->getParentOfType(ElementTyp::Geschoss)->nummer, 2);
    // Both manifolds created above were direct children here, but a single child remains; the
    // drawn manifolds lie in a group below.
    EXPECT_EQ(strang()->getChildCount(), 1);
    EXPECT_EQ(findElementByCADKey("20")->getParent()->getName(), "Flächentemperierung");
    EXPECT_EQ(findElementByCADKey("21")->nummer, 2);
}

// First the removal is refused, then the same run is repeated and goes through. The erased handles
// make up the numbers in the message: rooms 11, 14 and 15, areas 31, 34 and 35, zones 44, 48, 49
// and 4A, and manifold 21.
TEST_F(Synchronisation, WhatTheDrawingLostIsRemovedOnlyAfterConfirmation)
{
    importAndCalculate();
    Raum* office = room("15");
    Raum* bedroom = room("14");
    // This zone has no handle, so its absence from the drawing says nothing about it and it must
    // not be removed.
    CKreisZone* neverDrawn = area("31")->owner->createChild<CKreisZone>();
    CProElement* kitchenFloor = area("31")->owner;
    for (const char* handle : {"15", "35", "49", "4A", "14", "34", "48", "21", "11", "31", "44"})
        cad->drawing().erase(handle);
    setAktElement(bedroom);
    const std::string before = stored();

    user.buttons = {"Abbrechen"};
    synchronise();
    EXPECT_TRUE(user.saw("entfernt:\r\n- 3 Räume\r\n- 3 Verlegeflächen\r\n- 4 Kreiszonen\r\n- 1 Verteiler"));
    EXPECT_EQ(stored(), before);

    synchronise();
    EXPECT_TRUE(office->isRemoved());
    EXPECT_EQ(findElementByCADKey("21"), nullptr);
    // The selected room is kept although its object is gone, and the user is told so.
    EXPECT_EQ(room("14"), bedroom);
    EXPECT_TRUE(user.saw("Der aktuell selektierte Raum kann nicht gelöscht werden."));
    EXPECT_THAT(kitchenFloor->children(), ElementsAre(neverDrawn));
    // The floor stays for the sake of the undrawn zone and only loses its handle; the room in turn
    // stays because of the floor.
    EXPECT_FALSE(hatCADElement(kitchenFloor));
    EXPECT_NE(room("11"), nullptr);
}

TEST_F(Synchronisation, NewObjectsArriveOnlyWhenSearchedFor)
{
    // Key 2 switches to the drawn pipe lengths and leaves the search for new objects off, so the
    // run changes the setting but adds no room.
    user.menuKeys = {"2", "0"};
    cadAbgleich();

    EXPECT_FALSE(hasElementsOfType(ElementTyp::Raum));
    EXPECT_TRUE(CElexFKHProjekt::aktuell()->cadGezeichneteRohrlaengen);
    QStringList checked;
    for (const MenuItem& item : user.lastMenu) {
        if (item.checked)
            checked << item.text;
    }
    EXPECT_THAT(checked, ElementsAre("Gezeichnete Rohrlängen verwenden"));
}

TEST_F(Synchronisation, ZonesThatShareAPipeAreaAreSentOnce)
{
    CProElement* floor = addRoom("Saal")->createChild<RaumBauteil>();
    // The handle stands before the bar and the part of the pipe area after it. The first two zones
    // therefore share object 7, and the third has no handle to send.
    for (const char* key : {"7|1", "7|2", "|3"})
        saveElementCADKey(floor->createChild<CKreisZone>(), key);

    const auto request = cadAbgleichAnfrageErstellen();
    EXPECT_EQ(request->GetStrLeafValue("knownElements"), "7:");
    EXPECT_EQ(request->FindChild("ExistingElements")->GetChildren().size(), 1U);
}

TEST_F(Synchronisation, WithoutAnAnswerTheProjectStaysAsItWas)
{
    importAndCalculate();
    const std::string before = stored();

    writeFileAtomically(path(), "{\"drawingFormat\": 1, \"objects\": [");
    synchronise();
    EXPECT_EQ(user.messages.filter("kann nicht gelesen werden").size(), 1);
    EXPECT_EQ(stored(), before);
    // The unreadable file must stay as it is; writing an empty drawing over it would destroy what
    // could still be repaired.
    EXPECT_TRUE(readFile(path())->endsWith('['));

    cad.reset();
    synchronise();
    EXPECT_EQ(stored(), before);
}

TEST_F(Synchronisation, AnUnknownSystemIsReportedAndGetsNoZones)
{
    drawn("31").values["systemKey"] = "FREMD::0:PLATTE:ROHR";
    synchronise();

    EXPECT_TRUE(user.saw("The desired system (FREMD::0:PLATTE:ROHR) does not exist"));
    // The area itself is taken over with its size; only the zones, which need a known system, are
    // left out.
    EXPECT_EQ(area("31")->getFlaeche(), 12);
    EXPECT_EQ(zone("44"), nullptr);
}

TEST_F(Synchronisation, MissingAndWronglyTypedValuesCrashNothing)
{
    // The names are gathered before anything is changed, from one object of each kind: a room, a
    // manifold, a laying area and a zone.
    std::vector<std::pair<CString, CString>> fields;
    for (const char* handle : {"14", "21", "35", "49"}) {
        for (const CString& name : drawn(handle).values.keys())
            fields.emplace_back(handle, name);
    }
    // The texts are also the handles of a room, a manifold, a laying area and a zone.
    for (const QVariant& junk : QVariantList{{}, "x:y:9", -1e300, 0, "14", "21", "35", "4A", QVariantList{1, "a"}}) {
        for (const auto& [handle, name] : fields) {
            SCOPED_TRACE((handle + ' ' + name + ' ' + junk.toString()).toStdString());
            // Every round starts from an empty project, so that damage from one value cannot hide
            // or cause a failure with the next.
            newProjekt();
            const QVariantMap sound = drawn(handle).values;
            drawn(handle).values[name] = junk;
            synchronise();
            berechneProjekt();
            // The whole set of values is put back, so exactly one value is wrong in each round.
            // Zone 42 is not among the altered objects and must always arrive.
            drawn(handle).values = sound;
            EXPECT_NE(zone("42"), nullptr);
        }
    }
}

TEST_F(Synchronisation, InTheBimModelOnlyDrawnManifoldsGetTheirParameters)
{
    importAndCalculate();
    connectAs(CadKind::Bim);
    // The project forgets the handle while the object stays in the drawing, so manifold 21 counts
    // as not drawn.
    resetElementCADKey(findElementByCADKey("21"));
    // Emptied first, so any parameter found later was written by this run.
    for (const char* handle : {"20", "21", "42"})
        drawn(handle).parameters.clear();
    cad->drawing().erase("46");
    const std::string before = stored();
    cadAbgleich();

    EXPECT_EQ(drawn("20").parameter("TAV_BA_NUMBER_OF_CIRCUITS"), "5");
    EXPECT_EQ(drawn("20").parameters[1].identifier, "96E1AA96-E208-4F2D-933E-726F549C7BD8");
    EXPECT_THAT(drawn("21").parameters, IsEmpty());
    EXPECT_THAT(drawn("42").parameters, IsEmpty());
    // The project stays unchanged even though zone 46 was erased from the drawing: in this mode
    // the run only sends.
    EXPECT_EQ(stored(), before);
}
