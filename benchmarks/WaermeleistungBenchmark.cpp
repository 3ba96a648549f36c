#include "model/buildup/BauteilElementFHK.h"
#include "module/support/DesignTest.h"

#include <benchmark/benchmark.h>

namespace {

/// One characteristic value of the reference wet system, computed rather than read from its curve. Target: 3 µs.
void WetSystemCharacteristicValue(benchmark::State& state)
{
    startModule();
    CBauteilElementFHK* system = referenceSystem();
    const int raster = system->findRasterZuAbstand(250);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(system->calcLeistung(raster, 0.07, DaemmFall::Gleichartig, 0, false, true, true));
}
BENCHMARK(WetSystemCharacteristicValue)->Unit(benchmark::kMicrosecond);

} // namespace
