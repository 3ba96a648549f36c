// From an entry in a cell of the room page to the painted window. The argument is the number of rooms in the project;
// one frame, 16 ms, is the limit for 1,000 of them.

#include "circuits/zones/KreisZone.h"
#include "exchange/web/WebImport.h"
#include "koravel/ProjektDatei.h"
#include "koravel/views/PageHost.h"
#include "module/support/ProjectTest.h"
#include "support/WebDesigns.h"
#include "ui/pages/raum/RaumSpalten.h"
#include "window/MainWindow.h"
#include "window/PageArea.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void drainEvents()
{
    // The refresh of the views asks for the repaint.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void enterInTurn(benchmark::State& state, int col, int row, const std::array<CellValue, 2>& entries)
{
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    const auto rooms = getAktProjekt()->descendants(ElementTyp::Raum);
    window.selectElement(*rooms[rooms.size() / 2]->findNextElement(ElementTyp::KreisZone));
    drainEvents();

    std::size_t turn = 0;
    for (auto _ : state) {
        ZestorGridNotify entry(col, row, entries[++turn % entries.size()]);
        window.pages().pageHost().page()->Notify(ZGN_SETVALUE, kGridControl, &entry);
        drainEvents();
        window.updateActions();
        if (!entry.bOk)
            state.SkipWithError("the entry was refused");
    }
}

void changeRoomCell(benchmark::State& state, int col, int row, const std::array<CellValue, 2>& entries)
{
    const QTemporaryDir folder;
    ScriptedUser user;
    startModule();
    user.files = {writeWebDesign(generatedWebDesign(static_cast<int>(state.range(0))), folder.path())};
    webAuslegungImportieren();
    enterInTurn(state, col, row, entries);
    closeProjekt();
}

void sizes(benchmark::internal::Benchmark* run)
{
    run->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(changeRoomCell, spread, RaumSpalte::Spreizung, 1, {6.0, 8.0})->Apply(sizes);
BENCHMARK_CAPTURE(changeRoomCell, area, RaumSpalte::Flaeche, 0, {"12", "14"})->Apply(sizes);
BENCHMARK_CAPTURE(changeRoomCell, manifold, RaumSpalte::System, 1, {"1.1", "1.2"})->Apply(sizes);
