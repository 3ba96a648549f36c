#include "module/support/DesignTest.h"

#include <benchmark/benchmark.h>

namespace {

/// The whole design of a circuit of one zone whose spread is free. Target: 20 µs.
void DesignSingleZoneCircuit(benchmark::State& state)
{
    startModule();
    CKreisEingang* connection = addHeatedRoom().connection;
    for ([[maybe_unused]] auto _ : state) {
        connection->auslegen(kHeating);
        benchmark::DoNotOptimize(connection->heizFall.massenstrom);
    }
}
BENCHMARK(DesignSingleZoneCircuit)->Unit(benchmark::kMicrosecond);

} // namespace
