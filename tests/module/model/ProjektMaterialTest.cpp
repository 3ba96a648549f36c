#include "module/support/DesignTest.h"
#include "module/support/MaterialList.h"

#include "koravel/StListeManager.h"
#include "koravel/elements/HeizkoerperElement.h"
#include "ombrell/Katalog.h"

#include <tuple>

namespace {

/// Two rooms on one manifold. The first is laid all over, 12 m² at 150 mm: 80 m of pipe. Of the second, 20 m², only
/// 10 m² are laid, at 200 mm: 50 m.
class ProjektMaterialTest : public DesignTest
{
protected:
    ProjektMaterialTest()
    {
        addZone(addSurface(wohnen), manifold, {.spacing = 150});
        addZone(kuechenboden, manifold, {.area = 10, .spacing = 200});
        designRoom(wohnen);
        designRoom(kueche);
    }

    CVerteilerElement* manifold = addManifold();
    Raum* wohnen = addRoom("Wohnen", 4, 3, 480);
    Raum* kueche = addRoom("Küche", 5, 4, 300);
    RaumBauteil* kuechenboden = addSurface(kueche);
};

TEST_F(ProjektMaterialTest, MatchesQuantitiesWorkedOutByHand)
{
    surfaceData(kuechenboden).anzahlTuerDurchfuehrungen = 1;
    ASSERT_TRUE(surfaceData(kuechenboden).setDaemmungText("e2", false));
    calculate();

    const Quantities expected{
        {"PEX17x2-R240", 1},      // 130 m: two rolls of 120 m would be no shorter
        {"TACKERPLATTE30", 32},   // also where no pipe lies
        {"KLEBEBAND", 32},        // 1 per m²
        {"EPS80", 20},            // below the kitchen
        {"ESTRICHZUSATZ", 5.952}, // 0.03 × 6.2 cm × 32 m²
        {"TACKERNADEL", 260},     // 2 per m of pipe
        {"RANDSTREIFEN", 32},     // perimeters of 14 m and 18 m
        {"SCHUTZROHR", 2},        // one door
        {"FUGENPROFIL", 1},
        {"MESSSTELLE", 2}, // per room
        {"THERMOSTAT230", 2},
        {"KREISSCHILD", 2}, // per circuit
        {"ANTRIEB230", 2},
        {"VERSCHRAUBUNG17", 4}, // per pipe end
        {"FUEHRUNGSBOGEN17", 4},
        {"VERTEILER2", 1}, // per manifold
        {"SCHRANKUP550", 1},
        {"ANSCHLUSSSET20", 1},
        {"VERTEILERSCHILD", 1},
        {"KLEMMLEISTE6", 1},
        {"TACKERGERAET", 1}, // per project
    };
    EXPECT_EQ(makeMaterialList(), expected);
    EXPECT_EQ(listedMaterial("Raumzubehör", kueche->getId()), (Quantities{{"MESSSTELLE", 1}}));
    EXPECT_EQ(listedMaterial("Einzelraumregelung", wohnen->getId()), (Quantities{{"THERMOSTAT230", 1}}));
    EXPECT_EQ(makeMaterialList(), expected);

    saveAndReload();
    calculate();
    EXPECT_EQ(makeMaterialList(), expected);
}

/// Quantities by group (its sub-title), location and article.
using Booked = std::map<std::tuple<CString, int, CString>, double>;

Booked bookedMaterial()
{
    Booked booked;
    for (const CStListeGruppe& group : CStListeManager::erstellen()) {
        EXPECT_EQ(group.titel, "Flächentemperierung (Musterwerk Flächensysteme)");
        for (const CStListePosition& position : group.positionen)
            booked[{group.untertitel, position.ortId, matGetRecordKey(position.artikel)}] += position.menge;
    }
    for (auto& [entry, quantity] : booked)
        quantity = roundToDecimals(quantity, 3);
    return booked;
}

TEST_F(ProjektMaterialTest, BooksEachEntryToItsGroupAndLocation)
{
    surfaceData(kuechenboden).anzahlTuerDurchfuehrungen = 1;
    ASSERT_TRUE(surfaceData(kuechenboden).setDaemmungText("e2", false));
    const int storey = manifold->zugeordneteEbeneId = kueche->getParent()->getParent()->getId();
    calculate();

    const int w = wohnen->getId();
    const int k = kueche->getId();
    const CString system = "Systeme/Systemzubehör";
    const CString manifolds = "Verteiler, Schränke und Zubehör";
    const CString controls = "Einzelraumregelung";
    const Booked expected{
        {{"Rohrmaterial in Rollen", 0, "PEX17x2-R240"}, 1}, // the plan belongs to no room
        // Living room: 12 m² laid, 80 m of pipe, a perimeter of 14 m
        {{system, w, "TACKERPLATTE30"}, 12},
        {{system, w, "KLEBEBAND"}, 12},
        {{system, w, "TACKERNADEL"}, 160},
        {{system, w, "RANDSTREIFEN"}, 14},
        {{system, w, "KREISSCHILD"}, 1},
        {{system, w, "VERSCHRAUBUNG17"}, 2},
        {{system, w, "FUEHRUNGSBOGEN17"}, 2},
        {{"Estrichzusatzmittel", w, "ESTRICHZUSATZ"}, 2.232}, // 0.03 × 6.2 cm × 12 m²
        {{"Raumzubehör", w, "MESSSTELLE"}, 1},
        {{controls, w, "THERMOSTAT230"}, 1},
        // Kitchen: 10 m² laid with 50 m of pipe, and a rest of 10 m² that takes plates and tape as a blind area
        {{system, k, "TACKERPLATTE30"}, 20},
        {{system, k, "KLEBEBAND"}, 20},
        {{system, k, "EPS80"}, 20},
        {{system, k, "TACKERNADEL"}, 100},
        {{system, k, "RANDSTREIFEN"}, 18},
        {{system, k, "SCHUTZROHR"}, 2},
        {{system, k, "FUGENPROFIL"}, 1},
        {{system, k, "KREISSCHILD"}, 1},
        {{system, k, "VERSCHRAUBUNG17"}, 2},
        {{system, k, "FUEHRUNGSBOGEN17"}, 2},
        {{"Estrichzusatzmittel", k, "ESTRICHZUSATZ"}, 3.72},
        {{"Raumzubehör", k, "MESSSTELLE"}, 1},
        {{controls, k, "THERMOSTAT230"}, 1},
        // The manifold is booked to its storey. The plant's control books its thermostats to their rooms, and the
        // actuators on the manifolds and its terminal strip to no location, as the project's tools are.
        {{manifolds, storey, "VERTEILER2"}, 1},
        {{manifolds, storey, "SCHRANKUP550"}, 1},
        {{manifolds, storey, "ANSCHLUSSSET20"}, 1},
        {{manifolds, storey, "VERTEILERSCHILD"}, 1},
        {{manifolds, 0, "ANTRIEB230"}, 2},
        {{controls, 0, "KLEMMLEISTE6"}, 1},
        {{"Werkzeuge und Projektzubehör", 0, "TACKERGERAET"}, 1},
    };
    EXPECT_EQ(bookedMaterial(), expected);
    EXPECT_EQ(bookedMaterial(), expected);
}

TEST_F(ProjektMaterialTest, PipeIsListedByTheMetreWithoutRollPlanning)
{
    calculate();
    projectData().rollenPlanung = false;
    for (int run = 0; run < 2; ++run) {
        Quantities list = makeMaterialList();
        EXPECT_FALSE(list.contains("PEX17x2-R240"));
        EXPECT_EQ(list["PEX17x2"], 130);
        calculate();
    }
}

TEST_F(ProjektMaterialTest, JointsOfTheDrawingCountOnlyWhenAskedFor)
{
    CElexFKHRaumbauteil& floor = surfaceData(kuechenboden);
    floor.anzahlDehnfugenDurchfuehrungen = 2;
    floor.getZonen().front()->dehnfugenDurchfuehrungenCad = 4;
    floor.dehnfugenLaenge = 1.5;
    floor.dehnfugenLaengeCad = 4;
    Quantities list = makeMaterialList();
    EXPECT_EQ(list["SCHUTZROHR"], 6);
    EXPECT_EQ(list["FUGENPROFIL"], 5.5);

    floor.dehnfugenAusCad = false;
    list = makeMaterialList();
    EXPECT_EQ(list["SCHUTZROHR"], 2);
    EXPECT_EQ(list["FUGENPROFIL"], 1.5);
}

TEST_F(ProjektMaterialTest, RadiatorsTakeOutletsPipeAndFittings)
{
    auto* radiators = manifold->createChild<CHeizkoerperElement>();
    radiators->anzahl = 3;
    radiators->anbindelaenge = 7;
    calculate();
    Quantities list = makeMaterialList("Verteiler, Schränke und Zubehör");
    EXPECT_EQ(list["VERTEILER5"], 1);
    EXPECT_EQ(list["SCHRANKUP750"], 1);
    EXPECT_EQ(list["ANBINDEROHR"], 21);
    EXPECT_EQ(list["VERSCHRAUBUNG16"], 12);
}

} // namespace
