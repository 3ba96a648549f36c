#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "module/support/ProjectTest.h"

#include <benchmark/benchmark.h>

namespace {

/// One characteristic value of the reference wet system, computed rather than read from its curve. Target: 3 µs.
void WetSystemCharacteristicValue(benchmark::State& state)
{
    startModule();
    CBauteilElementFHK* system =
        createSystemBauteil(matRootTable("MUSTER\\FBHSystemGruppen.NASS"), matFindRecord("TACKER45"),
                            matFindRecord("PEX17x2"), BauteilArt::Boden);
    const int raster = system->findRasterZuAbstand(250);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(system->calcLeistung(raster, 0.07, DaemmFall::Gleichartig, 0, false, true, true));
}
BENCHMARK(WetSystemCharacteristicValue)->Unit(benchmark::kMicrosecond);

} // namespace
