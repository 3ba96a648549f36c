/*
 * Times the making of printed output from an imported and calculated web design. Printing does the
 * untimed preparation once and then repeats the function given as its template argument. That
 * function answers how many pages or files it made, and the last answer is reported as a counter.
 */
#include "ProjectOpening.h"
#include "batch/BatchLists.h"
#include "koravel/ProjektDatei.h"
#include "module/support/ProjectTest.h"
#include "pendrix/print/Document.h"
#include "reports/PrintLists.h"
#include "support/WebDesigns.h"

#include <benchmark/benchmark.h>

namespace {

/// The number of pages.
int roomListAsPdf()
{
    // Taken by position, so the order of registration decides which list is measured.
    const CHtPrintListEntry& roomList = *getRegistry().druckModule.front()->listen.front();
    const std::unique_ptr<printing::Document> document =
        PrintSelection(*getAktProjekt(), "Wohnanlage").typeset(roomList);
    // Keeps the compiler from dropping the PDF, whose bytes are not used otherwise.
    benchmark::DoNotOptimize(document->toPdf());
    return document->pageCount();
}

/// The number of files.
int allListsAsJson()
{
    return static_cast<int>(makeListFiles(CommandLine::ListFormat::Json, "Wohnanlage").size());
}

/// The room list of 1,000 rooms is to take at most 3 s.
template <int (*work)()>
void Printing(benchmark::State& state)
{
    const ScriptedUser user;
    const QTemporaryDir folder;
    startModule();
    openProjectFile(writeWebDesign(generatedWebDesign(static_cast<int>(state.range(0))), folder.path()));
    berechneProjekt();
    int made = 0;
    for ([[maybe_unused]] auto iteration : state)
        made = work();
    state.counters["made"] = made;
    closeProjekt();
}

BENCHMARK(Printing<roomListAsPdf>)->ArgName("rooms")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Printing<allListsAsJson>)->ArgName("rooms")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
