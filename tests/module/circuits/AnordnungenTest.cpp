// What must hold for every way of putting zones together, in every valve-setting mode and in both cases.

#include "circuits/connections/Tichelmann.h"
#include "circuits/hydraulics/ModulDruckverlust.h"
#include "circuits/hydraulics/Wasser.h"
#include "module/support/DesignTest.h"

#include <cmath>

namespace {

constexpr ZoneOptions kEdge{.kind = KreisTyp::Randzone, .area = 3};

// The line is made without a target, gets its length, and is connected last. Without a surface it
// lies in a hall of its own, which adds a second room to the project.
CKreisZone* addFeedLine(CProElement* target, enKreisTyp kind, CProElement* surface = nullptr)
{
    Raum* hall = surface ? nullptr : addRoom("Flur", 4, 2, 100);
    CKreisZone* line = addZone(hall ? addSurface(hall) : surface, nullptr, {.kind = kind, .spacing = 100});
    line->feedAlongLength = true;
    line->laenge = 4000;
    line->berechneRohrlaenge();
    line->anbinden(target);
    return line;
}

// Returns the zone so that calls can be nested: a module given as the target puts the new one
// behind it.
CKreisZone* addModule(CProElement* ceiling, CProElement* target)
{
    CKreisZone* zone = addZone(ceiling, target, {.area = 2.4, .spacing = 60});
    zone->flaechenFaktor = 0.95;
    zone->moduleInt = DruckverlustModell::KvWert;
    zone->moduleValues = {270, 0, 0, 0};
    zone->berechneRohrlaenge();
    return zone;
}

// One way of connecting zones. The fixture supplies one room and one manifold; build may add
// further rooms, which the fixture finds afterwards.
struct Arrangement
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    void (*build)(Raum* room, CProElement* manifold);
};

// The target decides the connection. A zone on the manifold starts a circuit, a zone on another
// zone follows it in series, and a zone on a circuit's KreisEingang runs parallel to the zones
// already there.
const Arrangement kArrangements[] = {
    {"Single", [](Raum* room, CProElement* manifold) { addZone(addSurface(room), manifold); }},
    {"Series",
     [](Raum* room, CProElement* manifold) {
         CProElement* floor = addSurface(room);
         CKreisZone* first = addZone(floor, manifold);
         first->laenge = 9000;
         // The inner call runs first, so three zones follow each other, the first with a length of
         // its own.
         addZone(floor, addZone(floor, first));
     }},
    {"Parallel",
     [](Raum* room, CProElement* manifold) {
         CProElement* floor = addSurface(room);
         addZone(floor, addZone(floor, manifold, {.area = 4})->getKreisEingang());
     }},
    {"EdgeZone",
     [](Raum* room, CProElement* manifold) {
         CProElement* floor = addSurface(room);
         // The edge zone sits at the manifold, so the inner zone gets the water that the edge zone
         // has already cooled.
         addZone(floor, addZone(floor, manifold, kEdge));
     }},
    {"FeedLine",
     [](Raum* room, CProElement* manifold) {
         CKreisEingang* connection = addZone(addSurface(room), manifold)->getKreisEingang();
         connection->anbindelaenge = 6;
         addFeedLine(connection, KreisTyp::Zuleitung)->laengenFaktor = 0.5;
     }},
    {"DrawnLength",
     [](Raum* room, CProElement* manifold) {
         CKreisZone* zone = addZone(addSurface(room), manifold, {.area = 12});
         zone->rohrlaengeAnteil = 71.3;
         zone->rohrlaengeFest = true;
         zone->berechneRohrlaenge();
     }},
    {"Ring",
     [](Raum* room, CProElement* manifold) {
         // Both zones hang on the same ring, and the ring itself starts the circuit at the
         // manifold.
         CProElement* floor = addSurface(room);
         CKreisZone* ring = addFeedLine(manifold, KreisTyp::RingZuleitung);
         addZone(floor, ring);
         addZone(floor, ring);
     }},
    {"Modules",
     [](Raum* room, CProElement* manifold) {
         CProElement* ceiling = addSurface(room, RaumbauteilArt::Decke, moduleCeilingSystem());
         CKreisZone* first = addModule(ceiling, manifold);
         addModule(ceiling, addModule(ceiling, first));
         // Passing the ceiling keeps the feed line in the same room as the three modules, unlike
         // in FeedLine.
         addFeedLine(first->getKreisEingang(), KreisTyp::Zuleitung, ceiling);
     }},
    {"ConcreteCore",
     [](Raum* room, CProElement* manifold) {
         CBauteilElementFHK* core = sampleSystem("BKT", "BKTDECKE", "PEX20x2", BauteilArt::Decke);
         addZone(addSurface(room, RaumbauteilArt::Decke, core), manifold);
     }},
    {"Tichelmann",
     [](Raum* room, CProElement* manifold) {
         CProElement* floor = addSurface(room);
         auto* line = manifold->createChild<CTichelmann>();
         for (int i = 0; i < 2; ++i)
             addZone(floor, line)->getKreisEingang()->teilstreckeVL = 3;
     }},
    {"PumpPerCircuit",
     [](Raum* room, CProElement* manifold) {
         addZone(addSurface(room), manifold);
         chooseCabinetSet(manifold, "PUMPE");
     }},
    {"FlowRegulators",
     [](Raum* room, CProElement* manifold) {
         addZone(addSurface(room), manifold);
         chooseCabinetSet(manifold, "AUTOMATIK");
     }},
};

// All that a run must reproduce. The comparison is exact, without a tolerance, and a NaN among the
// totals would make a result differ even from itself.
struct Results
{
    std::vector<sAnschlussFallDaten> circuits;
    std::vector<sKreisFallDaten> zones;
    std::vector<sVerteilerFallDaten> manifolds;
    std::vector<double> totals;
    QStringList messages;

    bool operator==(const Results&) const = default;
};

// Looked up on each call, so that no pointer has to outlive saving and loading.
std::vector<CKreisEingang*> circuits()
{
    return getAktProjekt()->descendants<CKreisEingang>(ElementTyp::KreisEingang);
}

ZonenListe zonesWithPartners(const CKreisEingang& circuit)
{
    ZonenListe zones = circuit.getZonen();
    // Loops over the circuit's own list, because appending to the list being looped over would
    // invalidate the loop.
    for (const CKreisZone* zone : circuit.getZonen()) {
        if (zone->partner)
            zones.push_back(zone->partner.get());
    }
    return zones;
}

class Arrangements : public DesignTest, public testing::WithParamInterface<std::tuple<Arrangement, int>>
{
protected:
    Arrangements()
    {
        projectData().ventilEinstellung = std::get<int>(GetParam());
        std::get<Arrangement>(GetParam()).build(addRoom("Wohnen", 4, 3, 420), addManifold());
        // Taken from the project after building, since an arrangement may have added a hall.
        const std::vector<Raum*> rooms = projekt()->descendants<Raum>();
        for (Raum* room : rooms)
            switchOnCooling(room, 180);
        // A second loop, because a circuit can run through several rooms: cooling is on in all of
        // them before the first one is designed.
        for (Raum* room : rooms)
            designRoom(room);
    }

    // Calculates, then copies the values in a fixed order of case, circuit and zone, so that two
    // runs can be compared entry by entry.
    static Results run()
    {
        Results results;
        results.messages = calculate();
        for (const bool cooling : {kHeating, kCooling}) {
            for (const CKreisEingang* circuit : circuits()) {
                results.circuits.push_back(circuit->getFallDaten(cooling));
                results.totals.insert(results.totals.end(), {circuit->gesamtKreislaenge, circuit->zuleitungsLaenge,
                                                             circuit->kreisFlaeche, circuit->wasserinhalt});
                for (const CKreisZone* zone : zonesWithPartners(*circuit))
                    results.zones.push_back(zone->getFallDaten(cooling));
            }
            for (const CProElement* manifold : projekt()->descendants(ElementTyp::Verteiler))
                results.manifolds.push_back(manifoldData(manifold).getFallDaten(cooling));
        }
        return results;
    }
};

/// The iteration stops when mass flow and spreads each change by less than 0.3 %.
constexpr double kBalanceTolerance = 0.005;

// Checks one circuit in one case against physics instead of stored numbers: heat carried by the
// water, heat given off by the zones, flows and temperatures have to agree.
void expectBalanced(const CKreisEingang& circuit, bool cooling)
{
    const sAnschlussFallDaten& block = circuit.getFallDaten(cooling);
    const double output = block.leistung + block.leistungNachUnten;
    // The limits below are fractions of the output, so a circuit without output has to stop here.
    ASSERT_GT(block.leistung, 0);
    // Q = ṁ · c · σ: 83.757 kg/h at 8 K carry 83.757 · 1.16389 · 8 = 779.87 W, and may miss the
    // output by 2.3 W.
    EXPECT_NEAR(block.massenstrom * kWaermekapazitaetWasser * block.spreizung, output, 0.003 * output);

    double zoneOutputs = 0;
    double parallelFlow = 0;
    double furthestOutlet = 0;
    for (const CKreisZone* zone : zonesWithPartners(circuit)) {
        const sKreisFallDaten& own = zone->getFallDaten(cooling);
        for (const double value : {own.massenstrom, own.spreizung, own.druckverlust, own.leistungInnen,
                                   own.leistungAussen, own.oberflaechenTemperatur, own.uebertemperaturInnen})
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << value;

        zoneOutputs += own.gesamtLeistung();
        const double outlet = ruecklaufTemperatur(own.vorlaufTemperatur, own.spreizung, cooling);
        // In series the last outlet lies furthest from the inlet: 40 °C cooled by 3 K and then by
        // 5 K ends 8 K away, which is the circuit's spread. The absolute value serves cooling too,
        // where the water gets warmer.
        furthestOutlet = std::max(furthestOutlet, std::abs(outlet - block.vorlaufTemperatur));
        // Parallel zones each carry a part of the flow and are added up for the check below; a
        // zone in series carries all of it.
        if (zone->parallel)
            parallelFlow += own.massenstrom;
        else
            EXPECT_NEAR(own.massenstrom, block.massenstrom, kBalanceTolerance * block.massenstrom);
    }
    // The outputs are a plain sum and agree almost exactly. The temperatures and flows come from
    // the iteration and get its tolerance.
    EXPECT_NEAR(zoneOutputs, output, 1e-9);
    EXPECT_NEAR(furthestOutlet, block.spreizung, kBalanceTolerance * block.spreizung);
    if (parallelFlow > 0) {
        EXPECT_NEAR(parallelFlow, block.massenstrom, kBalanceTolerance * block.massenstrom);
    }

    EXPECT_GT(block.druckverlustKreis, 0);
    for (const double value : {block.druckverlustKreis, block.druckverlustArmatur, block.druckverlustVentil,
                               block.geschwindigkeit, block.reynoldszahl, block.pumpenDrehzahl})
        EXPECT_TRUE(std::isfinite(value) && value >= 0) << value;
}

} // namespace

// The second run starts from the values that the first one left behind, so equal results show that
// nothing depends on them. The third shows that the file keeps all that the calculation needs.
TEST_P(Arrangements, BalanceAndRepeat)
{
    const Results first = run();
    for (const CKreisEingang* circuit : circuits()) {
        for (const bool cooling : {kHeating, kCooling}) {
            SCOPED_TRACE(cooling ? "cooling" : "heating");
            expectBalanced(*circuit, cooling);
        }
    }

    EXPECT_TRUE(run() == first) << "second run";
    saveAndReload();
    EXPECT_TRUE(run() == first) << "after saving and loading";
}

// The end of the range is excluded, hence the + 1. Twelve arrangements in four modes give 48
// tests.
INSTANTIATE_TEST_SUITE_P(, Arrangements,
                         testing::Combine(testing::ValuesIn(kArrangements),
                                          testing::Range(VentilEinstellung::JeFall,
                                                         VentilEinstellung::VorrangKuehlen + 1)),
                         [](const auto& info) {
                             return std::get<Arrangement>(info.param).name + std::to_string(std::get<int>(info.param));
                         });
