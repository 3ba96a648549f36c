/*
 * Builds one project with two manifolds, a house and offices, that covers many kinds of zones and
 * connections. Rooms, surfaces and zones come first, then cooling is switched on for some rooms,
 * then each room is designed for heating, and the calculation of the whole project comes last. The
 * later steps work on what exists by then, so new zones belong in addHouse or addOffices.
 */
#include "module/support/VariedDesign.h"

#include "circuits/connections/Tichelmann.h"
#include "koravel/elements/HeizkoerperElement.h"

namespace {

CVerteilerElement* addNamedManifold(const CString& name)
{
    CVerteilerElement* manifold = addManifold();
    manifold->setBezeichnung(name);
    return manifold;
}

void addHouse(VariedDesign& design)
{
    CVerteilerElement* manifold = design.houseManifold = addNamedManifold("Wohnhaus");
    design.hall = addRoom("Flur", 2, 5, 300);
    design.bath = addRoom("Bad", 2, 3, 420);
    design.living = addRoom("Wohnen", 4, 4, 640);

    RaumBauteil* hallFloor = addSurface(design.hall);
    CKreisZone* feedLine = addZone(hallFloor, manifold, {.kind = KreisTyp::Zuleitung, .area = 1, .spacing = 100});
    // A null target leaves the blind area without a circuit.
    addZone(hallFloor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 2});
    addZone(hallFloor, manifold, {.spacing = 200});

    // The target is the feed line in the hall and not the manifold, so the hall's zones must be
    // added before the bathroom's.
    addZone(addSurface(design.bath), feedLine, {.spacing = 100});
    CBauteilElementFHK* plaster = sampleSystem("WAND", "WANDPUTZ", "PERT12", BauteilArt::Wand);
    addZone(addSurface(design.bath, RaumbauteilArt::Innenwand, plaster), manifold);

    RaumBauteil* livingFloor = addSurface(design.living);
    CKreisZone* edge = addZone(livingFloor, manifold, {.kind = KreisTyp::Randzone, .area = 2, .spacing = 100});
    addZone(livingFloor, edge, {.spacing = 150});

    auto* radiator = manifold->createChild<CHeizkoerperElement>();
    radiator->leistung = 200;
    radiator->massenstrom = 34;
    radiator->ruecklauftemperatur = 30;
}

void addOffices(VariedDesign& design)
{
    design.officeManifold = addNamedManifold("Büros");
    design.office = addRoom("Büro", 6, 5, 1200);
    design.studio = addRoom("Atelier", 4, 4, 400);

    design.tichelmann = design.officeManifold->createChild<CTichelmann>();
    RaumBauteil* floor = addSurface(design.office);
    // The circuits share one spacing but differ in their connection: teilstreckeVL is 4, 5 and 6,
    // teilstreckeRL 1, 2 and 3.
    for (int index = 0; index < 3; ++index) {
        CKreisEingang* circuit = addZone(floor, design.tichelmann, {.spacing = 100})->getKreisEingang();
        circuit->anbindelaenge = 2;
        circuit->teilstreckeVL = 4 + index;
        circuit->teilstreckeRL = 1 + index;
    }
    CBauteilElementFHK* core = sampleSystem("BKT", "BKTDECKE", "PEX20x2", BauteilArt::Decke);
    addZone(addSurface(design.studio, RaumbauteilArt::Decke, core), design.officeManifold, {.spacing = 150});
}

} // namespace

VariedDesign addVariedDesign()
{
    VariedDesign design{};
    addHouse(design);
    addOffices(design);
    // 20 W for each m²: the 4 x 4 m living room gets 320 W and the 6 x 5 m office 600 W.
    for (Raum* room : {design.living, design.office, design.studio})
        switchOnCooling(room, 20 * room->getFlaeche());
    // switchOnCooling has switched the module on for the whole project, so the rooms that are only
    // heated are taken out one by one.
    for (Raum* room : {design.hall, design.bath})
        roomData(room).setActive(Modul::Kuehlen, false);
    for (Raum* room : {design.hall, design.bath, design.living, design.office, design.studio})
        designRoom(room);
    berechneProjekt();
    return design;
}
