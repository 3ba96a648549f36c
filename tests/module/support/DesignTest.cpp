/*
 * Builds small designs on the open project, from the build-up up to a designed room. addHeatedRoom
 * shows the order the steps need: manifold, room, surface with its build-up, zone on a connection,
 * and then the sharing out of the load. A zone finds its spacing in the build-up of its surface,
 * so the surface must have one before addZone is called. Build-ups are looked up before they are
 * created, so tests may ask for the same one repeatedly. Choices the module remembers outlive a
 * project, which is why the fixture resets them for each test.
 */
#include "module/support/DesignTest.h"

#include "circuits/zones/ZonenFragen.h"
#include "model/catalogue/SystemErzeugung.h"
#include "ombrell/Katalog.h"

CBauteilElementFHK* sampleSystem(const CString& group, const CString& set, const CString& pipe, int art)
{
    const FhkSystem system{matRootTable("MUSTER\\FBHSystemGruppen." + group), art, matFindRecord(set),
                           matFindRecord(pipe)};
    // The kind of component and the pipe are part of the compared value too, so the same set with
    // another pipe gets a build-up of its own.
    for (CBauteilElementFHK* existing : CElexFKHProjekt::sammleBauteile()) {
        if (getFhkSystem(*existing) == system)
            return existing;
    }
    return createSystemBauteil(system.datensatz, system.system, system.rohr, art);
}

CBauteilElementFHK* referenceSystem()
{
    return sampleSystem("NASS", "TACKER45", "PEX17x2");
}

CBauteilElementFHK* moduleCeilingSystem()
{
    return sampleSystem("DECKE", "MODULDECKE", "PERT12", BauteilArt::Decke);
}

CVerteilerElement* addManifold(double heatingFlow, double coolingFlow)
{
    auto* manifold = getAktProjekt()->findNextElement(ElementTyp::Strang)->createChild<CVerteilerElement>();
    manifold->setVorlaufTemperatur(heatingFlow, kHeating);
    manifold->setVorlaufTemperatur(coolingFlow, kCooling);
    return manifold;
}

void chooseCabinetSet(CProElement* manifold, const CString& set)
{
    CMatArtikelListe articles;
    articles.m_quellSatz = matTable(referenceSystem()->getTabelle("VerteilerSchrankSets"), set);
    // Expanded for the number of children the manifold has at this moment. Add the circuits first,
    // as later ones are not counted until this is called again.
    matListExpand(articles, manifold->getChildCount());
    manifoldData(manifold).setArtikel(articles);
    manifoldData(manifold).ladeKvTabelle();
}

RaumBauteil* addSurface(Raum* room, int art, CBauteilElementFHK* system)
{
    // neueWand is told only whether the wall is an inner one; all other kinds of surface pass
    // their art on unchanged.
    RaumBauteil* surface = RaumbauteilArt::istWand(art) ? roomData(room).neueWand(art == RaumbauteilArt::Innenwand)
                                                        : roomData(room).neuesRaumbauteil(art);
    surfaceData(surface).setBauteilElementId((system ? system : referenceSystem())->getId());
    // Not the covering that an earlier test may have entered.
    surfaceData(surface).setBelagWiderstandText(art == RaumbauteilArt::Fussboden ? "DIN" : "0.0");
    return surface;
}

CKreisZone* addZone(CProElement* surface, CProElement* target, const ZoneOptions& options)
{
    auto* zone = surface->createChild<CKreisZone>();
    zone->kreisTyp = options.kind;
    zone->flaeche = options.area;
    zone->flaecheFest = options.area > 0;
    if (options.spacing > 0) {
        // The zone stores an index into the spacings of its build-up and not the millimetres, so
        // the same index can mean another spacing in another system.
        zone->systemIndex = zone->getBauteilElement()->findRasterZuAbstand(options.spacing);
        zone->abstandFest = true;
    }
    for (sKreisFallDaten* block : {&zone->heizFall, &zone->kuehlFall}) {
        block->sollLeistung = options.output;
        block->leistungFest = options.output > 0;
    }
    // Follows the area and the spacing, since the pipe length depends on both.
    zone->berechneRohrlaenge();
    zone->anbinden(target);
    return zone;
}

void switchOnCooling(Raum* room, double load)
{
    if (!getAktProjekt()->isModulAktiv(Modul::Kuehlen))
        getAktProjekt()->setModulAktiv(Modul::Kuehlen, true);
    roomData(room).setActive(Modul::Kuehlen, true);
    room->setLastManuell(load, kCooling);
    // Passes NurMarkieren, where designRoom passes AlleBerechnen. A test that needs designed
    // cooling calls designRoom with kCooling afterwards.
    roomData(room).verteileLeistung(kCooling, Verteilung::NurMarkieren);
}

void designRoom(Raum* room, bool cooling)
{
    roomData(room).verteileLeistung(cooling, Verteilung::AlleBerechnen);
}

HeatedRoom addHeatedRoom(const CString& name, double width, double length, double load, CProElement* manifold)
{
    if (!manifold)
        manifold = addManifold();
    Raum* room = addRoom(name, width, length, load);
    RaumBauteil* floor = addSurface(room);
    CKreisZone* zone = addZone(floor, manifold);
    designRoom(room);
    return {room, floor, zone, zone->getKreisEingang(), manifold};
}

void resetRememberedChoices()
{
    setGemerktesVerlegemuster(Verlegemuster::Schnecke);
    gemerkteLoeschAntwort() = {};

    // The covering entered last for a floor is what the next one starts with.
    CElexFKHRaumbauteil scratch;
    RaumBauteil floor;
    // The setter is used for what it remembers. Its owner is a local surface outside the project,
    // so no element of the open project changes.
    scratch.owner = &floor;
    scratch.setBelagWiderstandText(CElexFKHRaumbauteil::kBelagDin);
}

DesignTest::DesignTest()
{
    // The base constructor has already registered the module and opened the new project at this
    // point.
    resetRememberedChoices();
}

QStringList DesignTest::calculate()
{
    berechneProjekt();
    return checkMessages();
}
