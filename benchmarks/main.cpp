/*
 * Runs the registered benchmarks within a test environment, after Initialize has taken its own
 * flags from argv.
 */
#include "support/Environment.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const TestEnvironment environment(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
