/*
 * Times planeRohrRollen, which plans the pipe rolls for generated circuits of varied length. The
 * circuits are made once, outside the timing, and the same plan vector is handed to every
 * iteration. Its size after the last one is reported as the number of rolls.
 */
#include "koravel/elements/Geschoss.h"
#include "koravel/elements/Wohnung.h"
#include "module/support/DesignTest.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

/// Circuits of 30 to 120 m, ten a flat and a manifold, ten flats a storey.
void addCircuits(std::int64_t count)
{
    // The fixed seed gives the same pipe lengths in every run, which keeps results comparable.
    std::mt19937 random(1);
    CProElement* building = getAktProjekt()->findNextElement(ElementTyp::Gebaeudeteil);
    CProElement* storey = nullptr;
    CProElement* flat = nullptr;
    CProElement* manifold = nullptr;
    for (std::int64_t circuit = 0; circuit < count; ++circuit) {
        // Circuit 0 meets both conditions, so storey, flat and manifold are set before their first
        // use.
        if (circuit % 100 == 0)
            storey = building->createChild<Geschoss>();
        if (circuit % 10 == 0) {
            flat = storey->createChild<Wohnung>();
            manifold = addManifold();
        }
        CKreisZone* zone = addZone(addSurface(addRoom("Raum", 4, 3, 480, flat)), manifold);
        // The remainder, 0 to 8999, adds 0 to 89.99 m: 4567 gives 75.67 m.
        zone->rohrlaenge = 30 + static_cast<double>(random() % 9000) / 100;
    }
}

void planRolls(benchmark::State& state)
{
    startModule();
    addCircuits(state.range(0));
    std::vector<CRolle> plan;
    for ([[maybe_unused]] auto iteration : state)
        planeRohrRollen(plan, static_cast<int>(state.range(1)), state.range(2) != 0, state.range(3) != 0);
    state.counters["rolls"] = static_cast<double>(plan.size());
}

// The first product yields 3 * 2 * 2 = 12 runs with 1,000 circuits, the second adds two with
// 10,000.
BENCHMARK(planRolls)
    ->ArgNames({"circuits", "mode", "order", "split"})
    ->ArgsProduct({{1000}, {RollenModus::Wohnung, RollenModus::Geschoss, RollenModus::Projekt}, {0, 1}, {0, 1}})
    ->ArgsProduct({{10000}, {RollenModus::Wohnung, RollenModus::Projekt}, {0}, {0}})
    ->Unit(benchmark::kMillisecond);

} // namespace
