#include "ProjectOpening.h"
#include "batch/BatchLists.h"
#include "koravel/ProjektDatei.h"
#include "module/support/ProjectTest.h"
#include "pendrix/print/Document.h"
#include "reports/PrintLists.h"
#include "support/WebDesigns.h"

#include <benchmark/benchmark.h>

namespace {

void roomListAsPdf()
{
    const CHtPrintListEntry& roomList = *getRegistry().druckModule.front()->listen.front();
    benchmark::DoNotOptimize(PrintSelection(*getAktProjekt(), "Wohnanlage").typeset(roomList)->toPdf());
}

void allListsAsJson()
{
    benchmark::DoNotOptimize(makeListFiles(CommandLine::ListFormat::Json, "Wohnanlage"));
}

/// The room list of 1,000 rooms is to take at most 3 s.
template <void (*work)()>
void Printing(benchmark::State& state)
{
    const ScriptedUser user;
    const QTemporaryDir folder;
    startModule();
    openProjectFile(writeWebDesign(generatedWebDesign(static_cast<int>(state.range(0))), folder.path()));
    berechneProjekt();
    for ([[maybe_unused]] auto iteration : state)
        work();
    closeProjekt();
}

BENCHMARK(Printing<roomListAsPdf>)->ArgName("rooms")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Printing<allListsAsJson>)->ArgName("rooms")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
