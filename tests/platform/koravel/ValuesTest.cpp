/*
 * Covers how values are entered, derived and summed up: number texts with variables, room areas
 * and loads, manifold data and the material list. The tests set a value on one element and read it
 * from another, such as a floor that follows its room. Two of them go through writing and reading
 * a project, because whether an area was entered or calculated has to outlast the file.
 */
#include "HostTest.h"

#include "koravel/HtZahlText.h"
#include "koravel/StListeManager.h"
#include "koravel/elements/HeizkoerperElement.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VarTabelle.h"
#include "koravel/elements/VerteilerElement.h"

#include <cmath>

namespace {

using ValuesTest = HostTest;

TEST_F(ValuesTest, NumberTextsTakeCommaPointAndVariables)
{
    const struct
    {
        const char* text;
        double value;
        const char* normalised;
        bool isCovering;
    } cases[] = {
        {" 0,150 ", 0.15, "0.15", true}, {"0.151", 0.151, "0.151", false},
        {"r2", 0.05, "R2", true},        {"R77", 0, "", false},
        {"T1", 20, "T1", false},         {"0.1 m", 0.1, "", false},
        {"100", 100, "100", false},      {"", 0, "", true},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text);
        CHtZahlText text(item.text);
        // Read before normalisiere(), which rewrites the text: "0.1 m" yields 0.1 here and is
        // emptied afterwards.
        EXPECT_EQ(text.toDouble(), item.value);
        EXPECT_EQ(text.pruefeBereich('R', 0, 0.15), item.isCovering);
        text.normalisiere();
        EXPECT_EQ(text.getText(), item.normalised);
    }
}

TEST_F(ValuesTest, ATemperatureFollowsItsVariable)
{
    Raum* room = addRoom("A");
    const auto* floor = room->createChild<RaumBauteil>();
    // A temperature accepts T variables and refuses R ones; the refused text leaves the old one in
    // place.
    ASSERT_TRUE(room->temperatur.setText("t02"));
    EXPECT_FALSE(room->temperatur.setText("R01"));
    const CString fingerprint = room->getCurrentCADKey();

    getAktProjekt()->getVarTabelle('T')->setVarValue(2, 23);

    EXPECT_EQ(room->temperatur.getText(), "T02");
    EXPECT_EQ(floor->getWert(WertId::RaumtemperaturHeizen), 23);
    // The text "T02" is unchanged, but its value is now 23, so the fingerprint must depend on the
    // value and not on the text alone.
    EXPECT_NE(room->getCurrentCADKey(), fingerprint);
}

TEST_F(ValuesTest, OnlyTheSurfacesThatCoverARoomFollowItsMeasures)
{
    Raum* room = addRoom("A");
    const auto* floor = room->createChild<RaumBauteil>();
    const auto* secondFloor = room->createChild<RaumBauteil>();
    auto* ceiling = room->createChild<RaumBauteil>();
    ceiling->setArt(RaumbauteilArt::Decke);
    ceiling->flaeche = 6;

    // Both measures are given, so 5 * 4 = 20 counts and the 99 is ignored. With a width of 0 there
    // is no product, and the passed 12 counts instead. Just the first floor follows; a second one
    // would cover the room twice, and the ceiling keeps its own area.
    room->setMasse(5, 4, 99);
    EXPECT_EQ(room->getFlaeche(), 20);
    EXPECT_EQ(floor->getFlaeche(), 20);
    room->setMasse(0, 4, 12);
    EXPECT_EQ(floor->getFlaeche(), 12);
    EXPECT_EQ(secondFloor->getFlaeche(), 0);
    EXPECT_EQ(ceiling->getFlaeche(), 6);
}

TEST_F(ValuesTest, AnEnteredAreaCountsBeforeTheMeasuresUntilTheyAreTyped)
{
    Raum* room = addRoom("A");
    auto* floor = room->createChild<RaumBauteil>();
    // The last argument marks the area as entered, so 24 stands although 6 * 5 = 30. The measures
    // still reach the floor.
    room->setMasse(6, 5, 24, true);
    EXPECT_EQ(room->getFlaeche(), 24);
    EXPECT_EQ(room->getGrundflaeche(), 24);
    EXPECT_EQ(floor->getFlaeche(), 24);
    EXPECT_EQ(floor->breite.getValue(), 6);

    // Reading builds the elements anew, so the old pointers are replaced by looking the ids up
    // again.
    const int roomId = room->getId();
    const int floorId = floor->getId();
    read(writeProjekt());
    room = findElementById<Raum>(roomId);
    floor = findElementById<RaumBauteil>(floorId);
    EXPECT_EQ(room->getFlaeche(), 24);
    EXPECT_EQ(floor->getFlaeche(), 24);

    // As the room's form does when a width is typed.
    room->setMasse(6, 5, room->getFlaeche());
    EXPECT_EQ(room->getFlaeche(), 30);
    EXPECT_EQ(floor->getFlaeche(), 30);
}

TEST_F(ValuesTest, AComponentOfAnOlderFileKeepsWidthTimesLength)
{
    auto* floor = addRoom("A")->createChild<RaumBauteil>();
    floor->breite.setValue(6);
    floor->laenge.setValue(5);
    floor->flaeche = 24;
    floor->setFlaecheEingegeben(true);
    const int id = floor->getId();
    const QByteArray file = writeProjekt();
    const QByteArray current = QByteArray::number(CHtProjekt::kDateiVersion);

    // Older hosts left the former area behind when the measures were changed.
    for (const auto& [version, area] : {std::pair{QByteArray("7000"), 30}, {current, 24}}) {
        QByteArray bytes = file;
        // Swaps the version number behind "hostVersion" in a fresh copy, so the same digits
        // elsewhere remain untouched. As version 7000 the floor gets 6 * 5 = 30, as the current
        // one its entered 24.
        read(bytes.replace(bytes.indexOf(current, bytes.indexOf("hostVersion")), current.size(), version));
        EXPECT_EQ(findElementById<RaumBauteil>(id)->getFlaeche(), area) << version.toStdString();
    }
}

TEST_F(ValuesTest, AManualLoadIsAHeatingLoadButNoCalculatedOne)
{
    Raum* room = addRoom("A");
    // A negative value means that there is no load; 0 is a real result.
    EXPECT_LT(room->getWert(WertId::Heizlast), 0);

    room->lastManuell = {800, 500};
    EXPECT_EQ(room->getWert(WertId::Heizlast), 800);
    EXPECT_EQ(room->getIntWert(WertId::HeizlastBerechnet), 0);
    EXPECT_LT(room->getWert(WertId::Kuehllast), 0);

    // A calculated load of 0 replaces the manual 800, so a test for "greater than zero" would be
    // wrong here.
    room->berechneteLast[0] = 0;
    EXPECT_EQ(room->getWert(WertId::Heizlast, -1), 0);
    EXPECT_EQ(room->getIntWert(WertId::HeizlastBerechnet), 1);
}

TEST_F(ValuesTest, ANewManifoldTakesTheBuildingsFlowTemperatureAndCountsItsRadiators)
{
    getAktProjekt()->getGebaeude()->setDefaultVerteilerVorlaufTemperatur(38, false);
    auto* manifold = first(ElementTyp::Strang)->createChild<CVerteilerElement>();
    auto* radiators = manifold->createChild<CHeizkoerperElement>();
    radiators->anzahl = 3;
    radiators->massenstrom = 40;

    EXPECT_EQ(manifold->getWert(WertId::VorlaufHeizen), 38);
    EXPECT_EQ(manifold->getWert(WertId::VorlaufKuehlen), 16);
    // One element stands for three radiators: it counts as 3 circuits and draws 3 * 40 = 120.
    EXPECT_EQ(manifold->getAnzahlKreise(), 3);
    EXPECT_EQ(manifold->getMassenstrom(false), 120);
}

TEST_F(ValuesTest, TheMaterialListMergesEntriesByGroupAndLocation)
{
    const auto open = [](const char* subtitle, int rank) {
        CStListeManager::BeginLosGewTitel("A", "A### (B)", subtitle, rank);
    };
    // The rank sets the order of the groups: "Rohr" with 0 comes before "Werkzeug" with 10, though
    // it was opened later.
    open("Werkzeug", 10);
    open("Rohr", 0);
    // Entries merge within one location: 2.5 + 2.5 = 5 at 7, while 2.5 at 8 stays separate, and
    // the group's sum is 7.5. The NaN amounts have to be dropped, as a single one would turn the
    // sums into NaN.
    for (const int location : {7, 8, 7}) {
        const CStListeLocationScope scope(location);
        CStListeManager::Add(2.5, "m", {}, "Rohr");
        CStListeManager::Add(std::nan(""), "m", {}, "Rohr");
    }
    // Opening the same title again continues its group instead of starting a third. Outside a
    // location scope the entry gets location 0.
    open("Werkzeug", 10);
    CStListeManager::Add(1, "ST", {}, "Zange");

    const std::vector<CStListeGruppe>& groups = CStListeManager::getGruppen();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].titel, "A (B)");
    ASSERT_EQ(groups[0].positionen.size(), 2u);
    EXPECT_EQ(groups[0].positionen[0].menge, 5);
    EXPECT_EQ(groups[0].summen().at(0).menge, 7.5);
    EXPECT_EQ(groups[1].positionen.at(0).ortId, 0);
}

} // namespace
