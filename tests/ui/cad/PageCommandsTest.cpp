// The drawing commands, as the pages of the real window run them.

#include "cad/DrawingFile.h"
#include "circuits/zones/ZonenFragen.h"
#include "frame/Schalter.h"
#include "koravel/Berechnung.h"
#include "koravel/ProjektDatei.h"
#include "model/ElexVerteiler.h"
#include "model/FHKGeschossDaten.h"
#include "module/support/DesignTest.h"
#include "module/support/MaterialList.h"
#include "pendrix/Files.h"
#include "resources/Befehl.h"
#include "ui/cad/ExampleDrawing.h"
#include "ui/pages/geschoss/GeschossSpalten.h"
#include "ui/pages/raum/RaumSpalten.h"
#include "ui/support/WindowTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the drawing commands through a real window while the test supplies the user's answers in
// advance. A test opens a page with `open()`, starts a command with `run()`, then checks the
// project, the drawing or both. The order of the bases matters: `ExampleDrawing` is handed `user`,
// so whatever provides it has to be built first.
class CadPages : public WindowTest, public ExampleDrawing
{
protected:
    // This state does not belong to the fixture, so it is put back to its default before each
    // test; otherwise an answer kept by one test could decide a deletion in the next.
    CadPages() : ExampleDrawing(user) { gemerkteLoeschAntwort() = {}; }

    /// Shows the element's page; of a zone or a room component its row on the room page.
    void open(CProElement* element)
    {
        // The tests change the project directly, so the window has to catch up before the element
        // can be looked for in it. A failed assertion here leaves only this helper; the calling
        // test goes on.
        refresh();
        ASSERT_TRUE(select(element));
    }

    // Each inner list answers one pick, in the order the command asks. The queue must be empty
    // afterwards, so a command that asks fewer times than expected fails. Without `picks`, a
    // command that asks gets no answer, which counts as a cancelled pick.
    void run(int command, std::deque<QStringList> picks = {})
    {
        user.choices = std::move(picks);
        ASSERT_TRUE(trigger(command)) << command;
        EXPECT_THAT(user.choices, IsEmpty()) << command;
    }

    static CString key(const CProElement* element) { return getElementCADKey(element); }

    /// Each drawn zone lies where its object does, with its size and connection, and nothing else is drawn.
    void expectAgreement() const
    {
        QStringList keys;
        for (const CProElement* element : projekt()->descendants()) {
            if (hatCADElement(element))
                keys << key(element);
        }
        // The comparison ignores the order but not the number, so it fails for a key missing on
        // either side and also for two elements that carry the same key.
        EXPECT_THAT(keys,
                    testing::UnorderedElementsAreArray(handles(ObjectType::Manifold) + handles(ObjectType::LayingArea) +
                                                       handles(ObjectType::PipeArea)));
        for (const CString& handle : handles(ObjectType::PipeArea)) {
            const DrawingObject& object = drawn(handle);
            ASSERT_NE(zone(handle), nullptr);
            EXPECT_EQ(key(zone(handle)->getParent()), object.text("isoAreaId"));
            EXPECT_NEAR(zone(handle)->flaeche, object.number("area"), 1e-6);
            // An object with an outlet number hangs directly on a manifold, and its path is just
            // that: "20/2" is outlet 2 of manifold 20. Without a number it hangs behind another
            // zone, whose handle opens the path, as 40 does in "40 20/1".
            if (object.values.contains("conAnsNr")) {
                EXPECT_EQ(supplyOf(zone(handle)), object.text("conElementId") + '/' + object.text("conAnsNr"));
            } else {
                EXPECT_TRUE(supplyOf(zone(handle)).startsWith(object.text("conElementId")));
            }
        }
    }
};

// Takes one design through its whole life. The steps build on each other: zones can be connected
// only once they and the manifold are drawn, and the deletions at the end rely on everything drawn
// before.
TEST_F(CadPages, ADesignIsDrawnLabelledConnectedAndDeleted)
{
    clearPlant();
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3, 480);
    Raum* hall = addRoom("Flur", 2, 4, 200);
    RaumBauteil* hallFloor = addSurface(hall);

    open(living.manifold);
    run(Befehl::VerteilerZeichnen, {{"12"}});
    EXPECT_EQ(drawn(living.manifold).text("floorName"), "Erdgeschoss");
    open(living.floor);
    run(Befehl::KreiseZeichnen, {{"10"}});
    EXPECT_THAT(user.lastChoice.preselected, ElementsAre("10"));
    // 12 is 4 × 3 from the project's room. The picked room 10 measures 6 by 4.5 in the drawing, so
    // its own 27 m² must not be taken over.
    EXPECT_EQ(drawn(living.floor).number("area"), 12);
    EXPECT_EQ(drawn(living.zone).number("pipeSpacing"), living.zone->getSystemDaten().verlegeabstand);
    open(hallFloor);
    // This drawing is started by a key on the grid instead of by `run()`, so the pick is queued by
    // hand and `settle()` comes before the result is read.
    user.choices = {{"12"}};
    grid().click(RaumSpalte::Flaeche, 0);
    form().press(Qt::Key_F10);
    settle();
    EXPECT_EQ(drawn(hallFloor).number("area"), 8);
    expectAgreement();

    open(living.zone);
    run(Befehl::Beschriften);
    open(living.manifold);
    run(Befehl::Beschriften, {{key(living.manifold)}});
    EXPECT_EQ(drawn(getElementCADKey(living.zone, CadSlot::Etikett)).line("RAUM_NAME"), "Wohnen");
    EXPECT_EQ(drawn(getElementCADKey(living.manifold, CadSlot::Etikett)).text("file"), "VE_TEXTG.dwg");

    open(living.connection);
    typeLength("4");
    // The three picks are the zone to connect, the area the line passes through and the manifold
    // with its outlet after the colon. The hall floor thereby gets a zone of its own, which
    // becomes the first link in the path of the living room's zone.
    run(Befehl::KreisAnbinden, {{key(living.zone)}, {key(hallFloor)}, {key(living.manifold) + ":3"}});
    const auto* feed = hallFloor->findNextChild<CKreisZone>();
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(supplyOf(living.zone), key(feed) + ' ' + key(living.manifold) + "/3");
    EXPECT_EQ(getAktElement(), living.zone->getReferenz());
    expectAgreement();

    EXPECT_FALSE(makeMaterialList().contains("FUGENPROFIL"));
    // The length is typed with a decimal comma and must arrive in the material list as 3.5.
    typeLength("3,5");
    run(Befehl::DehnungsfugeZeichnen, {{key(living.floor)}});
    EXPECT_EQ(makeMaterialList()["FUGENPROFIL"], 3.5);

    user.messages.clear();
    // Everything was drawn from the project, so a synchronisation has nothing to report and must
    // keep the connection lengths.
    user.menuKeys = {"0"};
    run(Befehl::CadAbgleich);
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_NEAR(living.zone->getKreisEingang()->zuleitungsLaenge - living.zone->getKreisEingang()->anbindelaenge, 8,
                1e-6);
    expectAgreement();

    run(Befehl::InCadLoeschen);
    EXPECT_FALSE(isEnabled(Befehl::InCadLoeschen));
    expectAgreement();
    // The list type is spelled out because the pointers have different types and the common base
    // would not be deduced.
    for (CProElement* element : std::initializer_list<CProElement*>{living.floor, hallFloor, living.manifold}) {
        open(element);
        run(Befehl::InCadLoeschen);
        expectAgreement();
    }
    // The example has six rooms, so the labels, the feed line and the joint must have gone
    // together with the areas and the manifold.
    EXPECT_EQ(cad->drawing().objects().size(), 6U) << "only the rooms are left";
    // The command erases only from the drawing; the zones stay in the project.
    EXPECT_FALSE(living.zone->isRemoved() || feed->isRemoved());
}

TEST_F(CadPages, DrawnCircuitsAreTakenIntoARoomAndGoWithTheirZones)
{
    CProElement* manifold = addManifold();
    Raum* living = addRoom("Wohnen", 0, 0, 1500);
    open(living);
    // A single pick names both the manifold and the laying area; the circuits on that area follow
    // without being picked.
    run(Befehl::KreiseHolen, {{"20", "30"}});

    EXPECT_EQ(key(manifold), "20");
    // The room was created with sides of 0, so its 27 m² can only come from the drawing.
    EXPECT_EQ(living->getFlaeche(), 27);
    EXPECT_EQ(grid().rows(), 4);
    EXPECT_EQ(supplyOf(zone("41")), "40 20/1");
    EXPECT_EQ(supplyOf(zone("42")), "20/2");
    EXPECT_EQ(zone("40")->kreisTyp, KreisTyp::Randzone);
    EXPECT_EQ(zone("42")->getSystemDaten().verlegeabstand, 150);
    EXPECT_EQ(zone("42")->flaeche, 15);
    EXPECT_EQ(drawn("42").parameter("TAV_BA_NUMBER"), "02");
    EXPECT_EQ(makeMaterialList()["FUGENPROFIL"], 4.5);
    screenshot("cad-taken-over");

    // Row 0 is the laying area and the zones follow, so row 3 is zone 42.
    grid().click(RaumSpalte::Rohrlaenge, 3);
    user.buttons = {"Ja"};
    form().press(Qt::Key_F6);
    settle();
    EXPECT_EQ(zone("42"), nullptr);
    EXPECT_EQ(cad->drawing().find("42"), nullptr);
}

TEST_F(CadPages, WithoutACadTheCommandsAreDisabledAndACancelledPickChangesNothing)
{
    importAndCalculate();
    const HeatedRoom fresh = addHeatedRoom("Anbau");
    // `fresh` is not drawn, so these pages show elements without a handle. Each is paired with
    // commands that its page must offer.
    const std::pair<CProElement*, std::vector<int>> pages[] = {
        {fresh.zone, {Befehl::KreiseZeichnen, Befehl::KreiseHolen, Befehl::VerteilerZeichnen, Befehl::KreisAnbinden}},
        {fresh.floor, {Befehl::Beschriften, Befehl::DehnungsfugeZeichnen}},
        {fresh.manifold, {Befehl::VerteilerZeichnen, Befehl::Beschriften, Befehl::KreisAnbinden}},
        {fresh.connection, {Befehl::KreisAnbinden, Befehl::DehnungsfugeZeichnen}},
        {fresh.zone->getReferenz(), {Befehl::KreiseZeichnen, Befehl::DehnungsfugeZeichnen}},
    };
    const QByteArray drawing = writeDrawing(cad->drawing());
    for (const auto& [element, commands] : pages) {
        open(element);
        // Cleared after the page is open, so that only the commands can set it again.
        projekt()->setModified(false);
        for (const int command : commands)
            run(command);
        EXPECT_FALSE(projekt()->isModified()) << element->getTyp();
    }
    // These two are broken off later: first the pick is answered but no length is typed, then zone
    // and area are picked but the manifold is not. Neither may leave a half-finished change.
    run(Befehl::DehnungsfugeZeichnen, {{"30"}});
    typeLength("2");
    run(Befehl::KreisAnbinden, {{"42"}, {"32"}});
    EXPECT_FALSE(projekt()->isModified());
    EXPECT_TRUE(writeDrawing(cad->drawing()) == drawing);

    cad.reset();
    for (const auto& [element, commands] : pages) {
        open(element);
        for (const int command : commands)
            EXPECT_TRUE(isOffered(command) && !isEnabled(command)) << command;
    }
    // Both have an object in the drawing, so it is the lost connection alone that disables the
    // deletion.
    for (CProElement* element : std::initializer_list<CProElement*>{zone("42"), zone("42")->getVerteiler()}) {
        open(element);
        EXPECT_FALSE(isEnabled(Befehl::InCadLoeschen));
    }
}

TEST_F(CadPages, LengthsAndAreasAreTakenFromTheDrawing)
{
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3);
    open(living.room);
    grid().click(RaumSpalte::ErsteSeite, 0);
    // A measure is picked as handle and name, joined by a colon.
    run(Befehl::LaengeAusCad, {{"13:width"}});
    EXPECT_EQ(grid().text(RaumSpalte::ErsteSeite, 0), "2.50");
    // Row 1 is the zone below the laying area of row 0, so the area goes to the zone.
    grid().click(RaumSpalte::Flaeche, 1);
    run(Befehl::FlaecheAusCad, {{"46:area"}});
    EXPECT_EQ(living.zone->flaeche, 6.5);

    CFHKGeschossDaten::von(geschoss())->setSchnellauslegung(true);
    open(geschoss());
    grid().click(GeschossSpalte::Laenge, 0);
    run(Befehl::LaengeAusCad, {{"10:length"}});
    // Only the length is replaced; the other side keeps its 4, which gives 18. The area fetched
    // next then replaces this product.
    EXPECT_EQ(living.room->getFlaeche(), 4 * 4.5);
    grid().click(GeschossSpalte::Flaeche, 0);
    run(Befehl::FlaecheAusCad, {{"14:area"}});
    EXPECT_EQ(living.room->getFlaeche(), 16);
}

TEST_F(CadPages, TheOlderUpdateExchangesWhatThePageShows)
{
    importAndCalculate();
    getHtGlobalData()->schalter.insert(Schalter::AltesCadUpdate);
    // Judging by the checks below, direction "56" brings values from the drawing into the project
    // and "7" writes them the other way.
    const auto update = [&](CProElement* element, const CString& direction) {
        open(element);
        user.menuKeys = {direction};
        run(Befehl::CadAbgleich);
    };
    for (const CString handle : {"41", "42", "44", "48"})
        drawn(handle).values["area"] = 5;
    const auto areas = [] { return std::array{zone("41")->flaeche, zone("42")->flaeche, zone("44")->flaeche}; };

    // The reach grows with the page: the zone page fetches 42 alone, the room page adds 41 from
    // the same room, and the storey page adds 44 from the room next to it.
    update(zone("42"), "56");
    EXPECT_THAT(areas(), ElementsAre(9, 5, 12));
    update(room("10"), "56");
    EXPECT_THAT(areas(), ElementsAre(5, 5, 12));
    update(room("10")->getParentOfType(ElementTyp::Geschoss), "56");
    EXPECT_THAT(areas(), ElementsAre(5, 5, 5));
    EXPECT_EQ(zone("48")->flaeche, 16) << "it lies on another storey";

    zone("44")->verlegemuster = Verlegemuster::Maeander;
    findElementByCADKey("20")->setBezeichnung("Keller");
    // Manifold 20 feeds zone 44 of this room, so its new name is sent along with the zone's
    // layout.
    update(room("11"), "7");
    EXPECT_EQ(drawn("44").number("pipeLayout"), Verlegemuster::Maeander);
    EXPECT_EQ(drawn("20").parameter("TAV_BA_NAME"), "Keller");
}

TEST_F(CadPages, TheOlderUpdateSendsTheResultsOfTheAreasItFetched)
{
    importAndCalculate();
    getHtGlobalData()->schalter.insert(Schalter::AltesCadUpdate);
    CProElement* manifold = findElementByCADKey("20");
    // The manifold gets a label object by hand, so that the drawing also holds a label whose
    // results can go stale.
    saveElementCADKey(manifold, cad->drawing().add(ObjectType::Label).handle, CadSlot::Etikett);
    for (const char* handle : {"41", "42", "44"})
        ASSERT_TRUE(zone(handle)->etikettInCad()) << handle;
    // Returns the file's content after the run, so that two runs can be compared as a whole.
    const auto update = [&](CProElement* element) {
        open(element);
        user.menuKeys = {"0"};
        run(Befehl::CadAbgleich);
        return readFile(path())->toStdString();
    };

    CProElement* const pages[] = {zone("42"), room("10"), room("10")->getParentOfType(ElementTyp::Geschoss),
                                  projekt()->getGebaeude()};
    // The area drops by 1 for each page (6, 5, 4, 3), so every page finds something new to fetch.
    double area = 6;
    for (CProElement* page : pages) {
        SCOPED_TRACE(page->getName().toStdString());
        // Smaller circuits on the living room's manifold: its sum and the valve settings of all its circuits change.
        for (const char* handle : {"41", "42", "44"})
            drawn(handle).values["area"] = area;
        area -= 1;
        const std::string drawing = update(page);
        const double supplied = CElexVerteiler::von(manifold)->heizFall.leistungGesamt;

        // If the update had sent results from before the fetched areas were calculated, this
        // calculation would change the total and the next update would change the file.
        berechneProjekt();
        EXPECT_DOUBLE_EQ(CElexVerteiler::von(manifold)->heizFall.leistungGesamt, supplied);
        EXPECT_EQ(update(page), drawing) << "a calculation and a further update change nothing";
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(CadPages, APageOutlivesTheElementThatTheSynchronisationRemoves)
{
    importAndCalculate();
    // All four elements are looked up before the loop, so no entry may remove the element of a
    // later one. The manifold goes together with the zones connected to it.
    const std::pair<CProElement*, QStringList> removals[] = {
        {zone("42")->getReferenz(), {"42"}},
        {zone("46")->getKreisEingang(), {"46"}},
        {zone("44"), {"44"}},
        {findElementByCADKey("21"), {"21", "48", "49", "4A"}},
    };
    for (const auto& [element, erased] : removals) {
        // Only the id is used after the run, because the element itself may no longer be touched.
        const int id = element->getId();
        open(element);
        for (const CString& handle : erased)
            cad->drawing().erase(handle);
        user.menuKeys = {"0"};
        run(Befehl::CadAbgleich);

        EXPECT_EQ(findElementById(id), nullptr);
        ASSERT_NE(getAktElement(), nullptr);
        ASSERT_NE(page(), nullptr);
        // Grabbing makes the window paint, so a page that still used the removed element would
        // show it here. The second run then starts from the page that took its place.
        EXPECT_FALSE(window().grab().isNull());
        user.menuKeys = {"0"};
        run(Befehl::CadAbgleich);
    }
}
