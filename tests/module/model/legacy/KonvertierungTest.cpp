/*
 * Opens a project with floor heating data of an older kind and checks the zones, circuits and
 * connections made from it. Each test may first replace text in the fixture's bytes; reading the
 * project then asks the user and converts the data. The results are looked up afresh by room or
 * manifold id, so the same checks serve after converting, calculating and reloading. Two tests do
 * without the fixture: one marks a room of a new project as having older data, the other hands
 * single records to an older zone.
 */
#include "koravel/CadKeys.h"
#include "koravel/ProjektDatei.h"
#include "model/catalogue/SystemErzeugung.h"
#include "model/legacy/OldHeizzone.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Ids in the fixture
constexpr int kHall = 10;
constexpr int kLivingRoom = 20;
constexpr int kKitchen = 30;
constexpr int kManifold = 52;

constexpr auto kQuestion = "Daten der Fussbodenheizung entdeckt";

/// The hall is heated by the two circuits of the living room on their way there. The kitchen has a zone without
/// circuits, a blind and a connecting area. Only the living room has a floor.
class KonvertierungTest : public DesignTest
{
protected:
    // A replacement in the bytes of the fixture, applied before it is parsed.
    struct Change
    {
        QByteArray from;
        QByteArray to;
    };

    // Changes are applied in order, each to the result of the one before, and replace every
    // occurrence. The text to be replaced must therefore be long enough to hit only what is meant.
    // A failed assertion here ends open(), not the test that called it.
    static void open(const std::vector<Change>& changes = {})
    {
        QByteArray bytes = readFile(sourcePath("tests/fixtures/alte-fussbodenheizung.solvanto")).value();
        for (const Change& change : changes) {
            ASSERT_TRUE(bytes.contains(change.from)) << change.from.toStdString();
            bytes.replace(change.from, change.to);
        }
        CString error;
        ASSERT_TRUE(readProjekt(bytes, error)) << error.toStdString();
    }

    static RaumBauteil* floorOf(int room) { return findElementById(room)->findNextChild<RaumBauteil>(); }
    // The zones come in the order in which they were created. In the living room that is circuit
    // by circuit, each with its main area followed by its edge zone, so circuit i starts at index
    // 2 * i.
    static ZonenListe zonesOf(int room) { return findElementById(room)->descendants<CKreisZone>(); }
    // The three kitchen circuits come first, so those of the living room are at 3 and 4.
    static std::vector<CKreisEingang*> connections() { return findElementById(kManifold)->children<CKreisEingang>(); }

    /// Kind, area and required output of each zone.
    static std::vector<std::string> layoutOf(int room)
    {
        // Text makes a failed comparison readable, and the single decimal hides rounding noise in
        // the areas.
        std::vector<std::string> layout;
        for (const CKreisZone* zone : zonesOf(room))
            layout.push_back(
                Format("%d: %.1f m² %d W", static_cast<int>(zone->kreisTyp), zone->flaeche, zone->heizFall.sollLeistung)
                    .toStdString());
        return layout;
    }

    // Watts are cut to whole numbers: 60 % of 401 W are 240.6 and become 240, 40 % are 160.4 and
    // become 160. In the kitchen two circuits of 100 m would leave nothing for the feed line, so
    // there are three.
    static void expectTheFixturesLayout()
    {
        // The living room's 20 m² with 1000 W and 5 m² with 401 W, shared 60 : 40 as the pipe is.
        EXPECT_THAT(layoutOf(kLivingRoom),
                    ElementsAre("1: 12.0 m² 600 W", "2: 3.0 m² 240 W", "1: 8.0 m² 400 W", "2: 2.0 m² 160 W"));
        // The hall's 3 m² are halved between the two circuits that pass through, not shared 60 :
        // 40, and no output is asked of them.
        EXPECT_THAT(layoutOf(kHall), ElementsAre("1: 1.5 m² 0 W", "1: 1.5 m² 0 W"));
        // 30 m² at 15 cm are 200 m of pipe; with its feed line, a circuit may have 100 m.
        EXPECT_THAT(layoutOf(kKitchen), ElementsAre("1: 10.0 m² 500 W", "1: 10.0 m² 500 W", "1: 10.0 m² 500 W",
                                                    "6: 3.0 m² 0 W", "7: 2.0 m² 0 W"));
    }
};

TEST_F(KonvertierungTest, AreasAndOutputsAreKeptThroughCalculatingAndSaving)
{
    open();

    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.saw(kQuestion));
    // Converting changes the project, so it has to count as unsaved.
    EXPECT_TRUE(projekt()->isModified());
    // The surface keeps the full 1000 + 401 W, although the cut values of its circuits add up to
    // 1400 W.
    EXPECT_EQ(surfaceData(floorOf(kLivingRoom)).fallDatenHeizen.leistung, 1401);
    // 30 m² of heated area, 3 m² of blind area and 2 m² of connecting area.
    EXPECT_EQ(floorOf(kKitchen)->getFlaeche(), 35) << "a new floor holds all zones of its room";
    expectTheFixturesLayout();

    EXPECT_THAT(calculate(), IsEmpty());
    for (const CKreisEingang* connection : connections())
        EXPECT_GT(connection->heizFall.massenstrom, 0);

    // Cleared so that a question asked again on reading back would show up.
    user.messages.clear();
    saveAndReload();
    EXPECT_THAT(user.messages, IsEmpty());
    expectTheFixturesLayout();
    // The older records have to be gone from here, or the next reading would find them and ask
    // again.
    for (const int room : {kHall, kLivingRoom, kKitchen})
        EXPECT_EQ(findElementById(room)->unclaimed, CProNodeBase());
}

TEST_F(KonvertierungTest, CircuitsOfEqualLengthShareTheOutputEvenly)
{
    // 1000 W × 41.2 m / 82.4 m fall a hair short of 500 W in floating point; the edge zone's 200.5 W are cut.
    open({{R"(["GD", "1", 60,)", R"(["GD", "1", 41.2,)"}, {R"(["GD", "2", 40,)", R"(["GD", "2", 41.2,)"}});

    EXPECT_THAT(layoutOf(kLivingRoom),
                ElementsAre("1: 10.0 m² 500 W", "2: 2.5 m² 200 W", "1: 10.0 m² 500 W", "2: 2.5 m² 200 W"));
}

TEST_F(KonvertierungTest, FloorZonesAndManifoldTakeTheOlderSettings)
{
    // Raises the stored insulation option from 0 to 1, so that it can be told from the default.
    open({{"\"u0\"", "\"u1\""}});

    const CElexFKHRaumbauteil& floor = surfaceData(floorOf(kLivingRoom));
    EXPECT_TRUE(floor.aktiv);
    // An import returns the element that already exists, so this also shows that the conversion
    // used the project's shared element.
    EXPECT_EQ(floor.getBauteilElement(), importSystemByKuerzel("VORLAGE.VNOPPE.V16"));
    EXPECT_EQ(floor.getDaemmungText(false), "u2") << "options are stored from 0 and shown from 1";
    EXPECT_EQ(floor.getBelagWiderstand(), 0.05);
    EXPECT_EQ(surfaceData(floorOf(kKitchen)).getBelagWiderstand(), 0.01) << "the blind area names none";
    EXPECT_EQ(floor.owner->getWert(WertId::WertFussboden), 0.35);
    EXPECT_EQ(findElementById<CVerteilerElement>(kManifold)->getVorlaufTemperaturHeizen(), 42);

    const ZonenListe zones = zonesOf(kLivingRoom);
    // The main area and the edge zone of one circuit keep their separate spacings.
    EXPECT_EQ(zones[0]->getSystemDaten().verlegeabstand, 225);
    EXPECT_EQ(zones[1]->getSystemDaten().verlegeabstand, 150);
    // Keys from the drawing have to lead to the new elements: A0 to the floor, A2 to the first
    // zone of the second circuit.
    EXPECT_EQ(findElementByCADKey("A0"), floor.owner);
    EXPECT_EQ(findElementByCADKey("A2"), zones[2]);
}

TEST_F(KonvertierungTest, AZoneFedThroughAnotherIsPutInFrontOfEachOfItsCircuits)
{
    open();

    const ZonenListe hall = zonesOf(kHall);
    const ZonenListe living = zonesOf(kLivingRoom);
    ASSERT_EQ(connections().size(), 5u);
    // Zones are listed in the direction of flow: first the hall, then the main area and the edge
    // zone of the living room.
    EXPECT_THAT(connections()[3]->getZonen(), ElementsAre(hall[0], living[0], living[1]));
    EXPECT_THAT(connections()[4]->getZonen(), ElementsAre(hall[1], living[2], living[3]));
    // Both hall zones hang below one common element, although they belong to different circuits.
    EXPECT_EQ(hall[0]->getReferenz()->getChildCount(), 2);

    calculate();
    for (const CKreisZone* zone : hall)
        EXPECT_EQ(zone->getSystemDaten().verlegeabstand, 150) << "as it was laid, though no output is asked for";
    EXPECT_EQ(connections()[3]->anbindelaenge, 8);
    EXPECT_EQ(connections()[4]->anbindelaenge, 6);
}

TEST_F(KonvertierungTest, ACircuitRunThroughTheHallStillSuppliesTheLivingRoom)
{
    open();
    // Called after converting, calculating and reloading. It looks everything up again each time,
    // since the reload replaces the elements.
    const auto expectTheLivingRoomSupplied = [](const char* when) {
        SCOPED_TRACE(when);
        const ZonenListe living = zonesOf(kLivingRoom);
        ASSERT_EQ(connections().size(), 5u);
        for (std::size_t i = 0; i < 2; ++i) {
            const CKreisEingang* throughHall = connections()[3 + i];
            EXPECT_EQ(throughHall->getVersorgterRaum(), findElementById(kLivingRoom));
            // The hall zone comes first in the circuit but is not its main zone; that is the
            // living room's zone.
            EXPECT_EQ(throughHall->getHauptZone(), living[2 * i]);
        }
        EXPECT_EQ(roomData(findElementById(kLivingRoom)).getRegelungElement(), regelung());
        EXPECT_EQ(roomData(findElementById(kHall)).getRegelungElement(), nullptr) << "no circuit of its own";
    };
    expectTheLivingRoomSupplied("converted");
    expectTheFixturesLayout();

    // Only the room that a circuit supplies switches it off.
    for (const auto& [room, flows] : {std::pair(kHall, true), std::pair(kLivingRoom, false)}) {
        SCOPED_TRACE(room);
        roomData(findElementById(room)).setActive(Modul::Heizen, false);
        calculate();
        for (const CKreisEingang* throughHall : {connections()[3], connections()[4]})
            EXPECT_EQ(throughHall->heizFall.massenstrom > 0, flows);
        // Switched on again so that each pass has a single room switched off, and the project is
        // saved with both active.
        roomData(findElementById(room)).setActive(Modul::Heizen, true);
    }
    expectTheLivingRoomSupplied("calculated");

    saveAndReload();
    expectTheLivingRoomSupplied("read back");
    expectTheFixturesLayout();
}

TEST_F(KonvertierungTest, AZoneFedThroughOneWithoutCircuitsIsPutInFrontOfEachCircuitThatOneIsDividedInto)
{
    // The hall is now fed through zone 31 in the kitchen, which has no circuits of its own. That
    // zone is divided into three, so the hall's 3 m² become three zones of 1 m².
    open({{"22, \"VORLAGE.VNOPPE.V16\", 150", "31, \"VORLAGE.VNOPPE.V16\", 150"}});

    EXPECT_THAT(layoutOf(kHall), ElementsAre("1: 1.0 m² 0 W", "1: 1.0 m² 0 W", "1: 1.0 m² 0 W"));
    const ZonenListe hall = zonesOf(kHall);
    const ZonenListe kitchen = zonesOf(kKitchen);
    ASSERT_EQ(hall.size(), 3u);
    for (std::size_t i = 0; i < hall.size(); ++i) {
        // Checked first because the next line goes through this pointer.
        ASSERT_NE(hall[i]->getKreisEingang(), nullptr);
        EXPECT_THAT(hall[i]->getKreisEingang()->getZonen(), ElementsAre(hall[i], kitchen[i]));
    }
}

TEST_F(KonvertierungTest, AZoneFedThroughAZoneOfALaterRoomThatIsFedThroughAnotherIsPutInFrontOfBoth)
{
    // Makes a chain: the hall is fed through the kitchen, the kitchen through the living room. The
    // order matters: the second change writes a 22 in front of 1500, which begins with the very
    // text the first one looks for, so in reverse order the kitchen would be fed through itself.
    open({{"22, \"VORLAGE.VNOPPE.V16\", 150", "31, \"VORLAGE.VNOPPE.V16\", 150"},
          {"52, \"VORLAGE.VNOPPE.V16\", 1500", "22, \"VORLAGE.VNOPPE.V16\", 1500"}});

    EXPECT_THAT(layoutOf(kHall), ElementsAre("1: 1.5 m² 0 W", "1: 1.5 m² 0 W"));
    const ZonenListe hall = zonesOf(kHall);
    // After its blind and connecting area, which no manifold feeds and so are built first
    ZonenListe kitchen = zonesOf(kKitchen);
    // Removes the blind and connecting areas, so that kitchen[i] belongs to circuit i.
    kitchen.erase(kitchen.begin(), kitchen.begin() + 2);
    const ZonenListe living = zonesOf(kLivingRoom);
    ASSERT_EQ(hall.size(), 2u);
    for (std::size_t i = 0; i < hall.size(); ++i) {
        ASSERT_NE(hall[i]->getKreisEingang(), nullptr);
        // The living room has two circuits, so both zones before it are divided in two, and the
        // kitchen is no longer split into three by its length.
        EXPECT_THAT(hall[i]->getKreisEingang()->getZonen(),
                    ElementsAre(hall[i], kitchen[i], living[2 * i], living[2 * i + 1]));
        EXPECT_EQ(hall[i]->getKreisEingang()->getVersorgterRaum(), findElementById(kLivingRoom));
    }
}

TEST_F(KonvertierungTest, AnsweringNoKeepsTheOlderDataThroughASave)
{
    // The two answers are used up by open() and by the reload. The third reading below finds none
    // left and converts, hence three questions in all.
    user.buttons = {"Nein", "Nein"};
    open();
    EXPECT_THAT(projekt()->descendants(ElementTyp::KreisZone), IsEmpty());
    saveAndReload();

    CString error;
    // The layout can only come out right here if the older data were written back complete after
    // each refusal.
    ASSERT_TRUE(readProjekt(writeProjekt(), error));
    EXPECT_EQ(user.messages.filter(kQuestion).size(), 3);
    expectTheFixturesLayout();
}

TEST_F(KonvertierungTest, CircuitsShareWhateverAreasTheZoneHas)
{
    // With both lengths at 0 there is no ratio to share by, so each circuit gets half: 20 m²
    // become 10 and 10.
    const Change noLengths[] = {{"\"1\", 60,", "\"1\", 0,"}, {"\"2\", 40,", "\"2\", 0,"}};
    // Sets the main area of 20 m² to 0, which leaves the edge zone of 5 m². By length it is
    // divided into 3 and 2 m², without lengths into 2.5 each.
    const Change edgeOnly{"0.35, 20, 5,", "0.35, 0, 5,"};
    const std::pair<std::vector<Change>, std::vector<std::string>> cases[] = {
        {{noLengths[0], noLengths[1]}, {"1: 10.0 m² 500 W", "2: 2.5 m² 200 W", "1: 10.0 m² 500 W", "2: 2.5 m² 200 W"}},
        {{edgeOnly}, {"2: 3.0 m² 240 W", "2: 2.0 m² 160 W"}},
        {{edgeOnly, noLengths[0], noLengths[1]}, {"2: 2.5 m² 200 W", "2: 2.5 m² 200 W"}},
        {{{"0.35, 20, 5,", "0.35, 20, 0,"}}, {"1: 12.0 m² 600 W", "1: 8.0 m² 400 W"}},
    };
    for (const auto& [changes, layout] : cases) {
        open(changes);
        EXPECT_EQ(layoutOf(kLivingRoom), layout);
    }
}

TEST_F(KonvertierungTest, ZonesThatNoManifoldFeedsKeepTheirAreaAndStayUnconnected)
{
    // Nothing, an id that names nothing, the strand, the zone itself, and the hall, which it feeds.
    for (const QByteArray feeder : {"0", "999", "51", "22", "11"}) {
        SCOPED_TRACE(feeder.toStdString());
        // The feeder 11 closes a ring, because the hall is itself fed through zone 22. Following
        // the feeders has to come to an end there too.
        open({{"52, \"VORLAGE.VNOPPE.V16\", 1000", feeder + ", \"VORLAGE.VNOPPE.V16\", 1000"}});
        calculate();

        // The sum is compared, 20 + 5 m² and 3 m², so the check does not depend on how the areas
        // are divided.
        for (const auto& [room, area] : {std::pair(kLivingRoom, 25.0), std::pair(kHall, 3.0)}) {
            double sum = 0;
            for (const CKreisZone* zone : zonesOf(room)) {
                sum += zone->flaeche;
                EXPECT_EQ(zone->verknuepfungsId, 0);
            }
            EXPECT_DOUBLE_EQ(sum, area);
        }
        EXPECT_EQ(strang()->descendants(ElementTyp::KreisEingang).size(), 3u) << "those of the kitchen";
    }
}

TEST_F(KonvertierungTest, WithoutItsSystemAZoneIsConnectedButNotDivided)
{
    // Replaces the name wherever it occurs, so no zone in the fixture finds its system.
    open({{"VORLAGE.VNOPPE", "FREMD.VNOPPE"}});
    calculate();

    EXPECT_TRUE(user.saw("\"FREMD\" ist nicht installiert"));
    EXPECT_EQ(surfaceData(floorOf(kKitchen)).getBauteilElement(), nullptr);
    // The 30 m² stay in one piece, while the blind and connecting areas are converted as usual.
    EXPECT_THAT(layoutOf(kKitchen), ElementsAre("1: 30.0 m² 1500 W", "6: 3.0 m² 0 W", "7: 2.0 m² 0 W"));
    // One connection for the undivided kitchen zone and two for the living room, whose circuits
    // are given in the data.
    EXPECT_EQ(connections().size(), 3u);
}

TEST_F(KonvertierungTest, ARoomThatIsOnlyMarkedKeepsItsDesignAndIsAskedAboutOnce)
{
    HeatedRoom heated = addHeatedRoom("Wohnen", 4, 3, 480);
    // The id is kept because the pointers in heated do not survive the reading below.
    const int floor = heated.floor->getId();
    // Writes the bare name with no zone behind it: enough to raise the question, but nothing to
    // convert.
    heated.room->unclaimed.write(CElexFKHRaum::COldHeizzone::kName);

    CString error;
    ASSERT_TRUE(readProjekt(writeProjekt(), error));
    // The mark must not survive the first reading, or this one would ask a second time.
    saveAndReload();

    EXPECT_EQ(user.messages.filter(kQuestion).size(), 1);
    EXPECT_EQ(surfaceData(findElementById(floor)).fallDatenHeizen.leistung, 480);
}

TEST_F(KonvertierungTest, AnOlderZoneReadsItsRecords)
{
    CBauteilElementFHK* system = importSystemByKuerzel("VORLAGE.VNOPPE.V16");
    Raum* room = addRoom("Bad");
    CElexFKHRaum::COldHeizzone zone(room, addSurface(room));
    // Has to be taken before the next line empties the list it comes from. Reading the GD record
    // then fills the system's list again from this table.
    zone.estrichTabelle = system->estrichZusatz.m_quellSatz;
    system->estrichZusatz = {};

    EXPECT_TRUE(zone.readAttributes({"GD", {0.0, "VORLAGE.VNOPPE.V16"}}, LadeArt::Projekt));
    // Centimetres become whole millimetres, cut and not rounded: 14.99 cm are 149.9 mm and give
    // 149.
    EXPECT_TRUE(zone.readAttributes({"azRas", {14.99}}, LadeArt::Projekt));
    EXPECT_TRUE(zone.readAttributes({"REFELS", {2e9, "FBVZ", 7.0, "RAUM", 8.0}}, LadeArt::Projekt));
    // Record names are case-sensitive; an unknown one is refused with false.
    EXPECT_FALSE(zone.readAttributes({"gd", {}}, LadeArt::Projekt));

    EXPECT_EQ(matGetLinkKey(system->estrichZusatz.m_quellSatz), "VZEMENT");
    EXPECT_EQ(system->estrichZusatz.size(), 1);
    EXPECT_EQ(zone.rasterAufenthaltszone.verlegeabstand, 149);
    EXPECT_EQ(zone.verteilerRefId, 7) << "the count lies, and reading stops at the record's end";
}

} // namespace
