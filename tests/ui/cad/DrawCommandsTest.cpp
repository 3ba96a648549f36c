/*
 * Covers the commands that put circuits and manifolds into the drawing, draw them again and delete
 * them. The three aliases share one fixture and serve to group the tests by name. A test queues
 * picks in user.choices and answers in user.buttons, runs the command, and then compares the drawn
 * objects with the keys that the project elements hold. Two tests change the connection itself, to
 * a BIM model or to none.
 */
#include "exchange/commands/FhkAcadUtil.h"
#include "module/support/DesignTest.h"
#include "ui/cad/DrawingTest.h"

using namespace CFhkAcadUtil;
using testing::ElementsAre;
using testing::IsEmpty;

using DrawCircuits = DrawingTest;
using DrawManifolds = DrawingTest;
using DeleteDrawn = DrawingTest;

TEST_F(DrawCircuits, OnlyOneLayingAreaWithASystemIsDrawn)
{
    // An empty selection and a connection are turned down without a word. The mixed selection and
    // the component without a system, further down, give one message each, in that order.
    const HeatedRoom living = addHeatedRoom();
    const HeatedRoom kitchen = addHeatedRoom("Küche");
    EXPECT_FALSE(kreiseZeichnen({}));
    EXPECT_FALSE(kreiseZeichnen({living.connection}));
    EXPECT_THAT(user.messages, IsEmpty());

    EXPECT_FALSE(kreiseZeichnen({living.zone, kitchen.floor}));
    EXPECT_FALSE(kreiseZeichnen({living.room->createChild<RaumBauteil>()}));
    EXPECT_THAT(user.messages, ElementsAre("Bitte wählen Sie zum Zeichnen nur Elemente einer einzigen Verlegefläche.",
                                           "Bitte wählen Sie zunächst ein System für die Verlegefläche aus."));
}

TEST_F(DrawCircuits, AComponentSelectedWithOneZoneDrawsOnlyThatZoneAndLeavesOutOpenings)
{
    // The floor has 4 × 3 = 12 m², of which the window takes 2, so the whole component is offered
    // with 10 m². The edge zone of 3 m² at 100 mm spacing needs 3 / 0.1 = 30 m of pipe.
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3);
    auto* window = living.floor->createChild<RaumBauteil>();
    window->setArt(RaumbauteilArt::Innenfenster);
    window->flaeche = 2;
    CKreisZone* edge = addZone(living.floor, living.zone, {.kind = KreisTyp::Randzone, .area = 3, .spacing = 100});
    designRoom(living.room);

    // The first pick is the room, the second the outline. The outline is that of the whole
    // component although just the edge zone gets drawn in it.
    user.choices = {{"10"}, {"Ganzes Bauteil, 10.00 m²"}};
    ASSERT_TRUE(kreiseZeichnen({living.floor, edge}));
    EXPECT_FALSE(hatCADElement(living.zone));
    EXPECT_EQ(drawn(edge).number("pipeLen1"), 30);
    EXPECT_EQ(surfaceData(living.floor).getFlaeche(), 10);

    // Selecting the component alone also draws the zone left out before, and the object of the
    // edge zone then names it as its connection.
    user.buttons = {"Nein"};
    ASSERT_TRUE(kreiseZeichnen({living.floor}));
    EXPECT_EQ(drawn(edge).text("conElementId"), getElementCADKey(living.zone));
}

TEST_F(DrawCircuits, DrawingLeavesThePerimeterAndTheWayOfTheWaterAsDesigned)
{
    // Without the example's manifolds, areas and circuits, room 12 is free for the new ones.
    clearPlant();
    const HeatedRoom hall = addHeatedRoom("Flur", 8, 1.5);
    CKreisZone* edge = addZone(hall.floor, hall.zone, {.kind = KreisTyp::Randzone, .area = 3, .spacing = 100});
    designRoom(hall.room);
    user.choices = {{"12"}};
    ASSERT_TRUE(kreiseZeichnen({hall.floor}));
    // 2 × (8 + 1.5) m; the sides must come back as designed, not as those of another rectangle
    // with 12 m².
    EXPECT_DOUBLE_EQ(surfaceData(hall.floor).getUmfang(), 19);

    // The edge zone takes 3 of the 12 m², which leaves 9 for the main zone: 60 m of pipe at 150 mm
    // and 45 m at 200 mm. The edge zone keeps its own spacing and so its 30 m.
    for (const int spacing : {150, 200}) {
        hall.zone->systemIndex = hall.zone->getBauteilElement()->findRasterZuAbstand(spacing);
        synchronise();
        EXPECT_NEAR(hall.zone->rohrlaengeAnteil, 0.01, 1e-3) << "the edge zone gets the water first";
        EXPECT_NEAR(hall.zone->rohrlaenge, 9.0 * 1000 / spacing, 0.01);
        EXPECT_DOUBLE_EQ(edge->rohrlaengeAnteil, 30);
    }
}

TEST_F(DrawCircuits, ARoomOfAnotherShapeIsDrawnWithItsArea)
{
    // 24 m² within 6 m × 5 m, as an imported web design gives it.
    clearPlant();
    const HeatedRoom room = addHeatedRoom("Flur", 6, 5);
    room.room->setMasse(6, 5, 24, true);
    designRoom(room.room);
    user.choices = {{"12"}};
    EXPECT_TRUE(kreiseZeichnen({room.floor}));
    EXPECT_NE(user.lastChoice.caption, "Umriss der Verlegefläche wählen") << "floor and circuits have one area";

    // Reading the drawing back must give the stated 24 m² and not 6 × 5 = 30.
    synchronise();
    EXPECT_EQ(surfaceData(room.floor).getFlaeche(), 24);
}

TEST_F(DrawCircuits, AFeedLineThatIsDrawnAgainKeepsItsLength)
{
    // The import carries the changed lengths into the project, 4.5 + 4.5 = 9 m, before the line is
    // drawn again.
    drawn("43").values["pipeLen1"] = drawn("43").values["pipeLen2"] = 4.5;
    importAndCalculate();
    user.buttons = {"Nein"};
    ASSERT_TRUE(kreiseZeichnen({zone("43")}));
    EXPECT_DOUBLE_EQ(zone("43")->rohrlaenge, 9);
}

TEST_F(DrawCircuits, FormerCircuitsAreDeletedAsTheUserSays)
{
    importAndCalculate();
    CKreisZone* circuit = zone("42");
    // Each call answers the question about the former circuit with one button and returns whether
    // anything was drawn.
    const auto redraw = [&](const CString& button) {
        user.buttons = {button};
        return kreiseZeichnen({circuit});
    };
    // The pattern changes in the project alone, so the drawn layout tells whether a redraw took
    // place: cancelling leaves the old one, \"Nein\" brings the new one.
    circuit->verlegemuster = Verlegemuster::Maeander;
    EXPECT_FALSE(redraw("Abbrechen"));
    EXPECT_EQ(drawn("42").number("pipeLayout"), Verlegemuster::Schnecke);
    EXPECT_TRUE(redraw("Nein"));
    EXPECT_EQ(drawn("42").number("pipeLayout"), Verlegemuster::Maeander);

    // The object 42 goes and the circuit gets a new key, but it stays in the drawn area 30.
    EXPECT_TRUE(redraw("Ja, ohne Verlegefläche"));
    EXPECT_EQ(cad->drawing().find("42"), nullptr);
    EXPECT_EQ(drawn(circuit).text("isoAreaId"), "30");

    // Now the area goes too, and with it the other zones in it, 40 and 41. The picks give the room
    // and the outline for the new area.
    user.choices = {{"10"}, {"component"}};
    EXPECT_TRUE(redraw("Ja, mit Verlegefläche"));
    EXPECT_TRUE(!zone("40") && !zone("41") && !area("30"));
    EXPECT_EQ(drawn(circuit).text("isoAreaId"), getElementCADKey(circuit->getParent()));
    EXPECT_EQ(handles(ObjectType::PipeArea).size(), 9);
}

TEST_F(DrawCircuits, AnAreaThatWasSavedAsDrawnIsGeneratedAgain)
{
    importAndCalculate();
    CProElement* floor = area("31")->owner;
    // Deleting removes the current key, while this saved one still tells that the area was once
    // drawn. That leads to the question expected below.
    saveElementLastSavedCADKey(floor, "31");
    ASSERT_TRUE(cadElementeLoeschen({floor}));

    ASSERT_TRUE(kreiseZeichnen({floor}));
    EXPECT_THAT(user.messages, ElementsAre("Möchten Sie die gesamte erfasste Fläche verwenden ?"));
    EXPECT_EQ(drawn(floor).text("roomId"), "11");
    EXPECT_EQ(drawn(floor->getChild(0)).text("isoAreaId"), getElementCADKey(floor));
}

TEST_F(DrawManifolds, EachCaseHasItsLabelAndBothFollowAnUpdate)
{
    importAndCalculate();
    CProElement* manifold = findElementByCADKey("21");
    // Room 10 is refused on the command line, and picking 21 twice still gives one label for
    // heating.
    user.choices = {{"10"}, {"21"}, {"21"}};
    CElexVerteiler::etikettenErstellen(kHeating);
    EXPECT_EQ(cad->commandLine(), "Ungültiges Bauteil gewählt!");
    user.choices = {{"21"}};
    CElexVerteiler::etikettenErstellen(kCooling);
    const QStringList labels = handles(ObjectType::Label);
    // The heating label is found under the current key of the label slot and the cooling label
    // under the last saved one.
    ASSERT_THAT(labels, ElementsAre(getElementCADKey(manifold, CadSlot::Etikett),
                                    getElementLastSavedCADKey(manifold, CadSlot::Etikett)));
    EXPECT_THAT(drawn("21").extendedData.at("TAVRIN"), ElementsAre(CadDatum{DxfCode::Verweis, labels.last()}));

    manifold->setBezeichnung("Dach");
    manifoldData(manifold).inCadZeichnen(false);
    for (const CString& label : labels)
        EXPECT_EQ(drawn(label).line("VE_NAME"), "Dach");
}

TEST_F(DrawManifolds, TheKeyFollowsTheAnswer)
{
    importAndCalculate();
    CProElement* manifold = findElementByCADKey("21");
    // With no pick queued the choice of a room counts as cancelled, so the old object and its key
    // must remain.
    manifoldData(manifold).inCadZeichnen(true);
    EXPECT_EQ(getElementCADKey(manifold), "21") << "the pick was cancelled";
    EXPECT_THAT(user.lastChoice.preselected, ElementsAre("14")) << "the first room of its flat";

    // A picked room replaces object 21 by a new one, and circuit 48 has to follow to the new key.
    user.choices = {{"15"}};
    manifoldData(manifold).inCadZeichnen(true);
    EXPECT_THAT(handles(ObjectType::Manifold), ElementsAre("20", getElementCADKey(manifold)));
    EXPECT_EQ(drawn("48").text("conElementId"), getElementCADKey(manifold));
    manifoldData(manifold).inCadZeichnen(true);
    EXPECT_THAT(user.lastChoice.preselected, ElementsAre("15")) << "the room it was drawn in";

    // An object that was erased in the drawing is not drawn anew by this call; the manifold loses
    // its key instead.
    cad->drawing().erase(getElementCADKey(manifold));
    manifoldData(manifold).inCadZeichnen(false);
    EXPECT_FALSE(hatCADElement(manifold));
}

TEST_F(DrawManifolds, InABimModelItIsAFamilyWithParameters)
{
    connectAs(CadKind::Bim);
    CProElement* manifold = addHeatedRoom().manifold;
    user.choices = {{"10"}};
    manifoldData(manifold).inCadZeichnen(false);
    EXPECT_EQ(drawn(manifold).text("file"), "Manifold.rfa");
    EXPECT_EQ(drawn(manifold).text("familyType"), "Standard");

    manifold->setBezeichnung("Keller");
    manifoldData(manifold).inCadZeichnen(false);
    EXPECT_EQ(drawn(manifold).parameter("TAV_BA_NAME"), "Keller");
}

TEST_F(DeleteDrawn, AConnectionTakesItsZonesOfAllRoomsAndTheirLabels)
{
    importAndCalculate();
    CKreisZone* kitchen = zone("44");
    ASSERT_TRUE(kitchen->etikettInCad());
    ASSERT_TRUE(cadElementeLoeschen({kitchen->getKreisEingang()}));

    EXPECT_TRUE(!cad->drawing().find("43") && !cad->drawing().find("44") && !zone("43") && !zone("44"));
    EXPECT_THAT(handles(ObjectType::Label), IsEmpty());
    EXPECT_FALSE(hatCADElement(kitchen, CadSlot::Etikett));
}

TEST_F(DeleteDrawn, WithoutACadTheKeysStay)
{
    // The import gives the elements their keys. Deleting without a connection must fail before it
    // touches them, or they would lose their link to objects that still exist.
    synchronise();
    cad.reset();
    EXPECT_FALSE(kreisZoneInCadLoeschen(zone("44")));
    EXPECT_FALSE(verlegeflaecheInCadLoeschen(area("31")->owner));
    EXPECT_FALSE(elementInCadLoeschen(findElementByCADKey("20"), false));
    EXPECT_FALSE(cadElementeLoeschen({area("31")->owner}));
    EXPECT_TRUE(zone("44") && area("31") && findElementByCADKey("20"));
}
