/*
 * Times two pages from command or opening to painted cells. Both benchmarks fill a project through
 * buildStoreys, show a page in a PageHost and let finishDisplay work off the pending events, so
 * painting is part of the result. RedesignStorey keeps one page and repeats its command;
 * OpenOptimisationPage makes a new host and page each time.
 */
#include "koravel/Host.h"
#include "koravel/ProjektDatei.h"
#include "koravel/views/PageHost.h"
#include "model/FHKGeschossDaten.h"
#include "module/support/DesignTest.h"
#include "ui/pages/geschoss/PageGeschossFHK.h"
#include "ui/pages/geschoss/Schnellauslegung.h"
#include "ui/pages/optimierung/PageOptimierung.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

/// Designed rooms of 12 to 36 m², a hundred to a storey, every third with an edge zone. Selects the last storey.
void buildStoreys(int rooms)
{
    CProElement* part = startModule()->findNextElement(ElementTyp::Gebaeudeteil);
    referenceSystem();
    CProElement* flat = nullptr;
    for (int index = 0; index < rooms; ++index) {
        if (index % 100 == 0)
            flat = part->createChild(ElementTyp::Geschoss)->createChild(ElementTyp::Wohnung);
        // Widths go from 3 to 9 in turn. With a depth of 4 and a load of 45 per m², room 0 has 12
        // m² and 540, room 6 has 36 m² and 1,620.
        const double width = 3 + index % 7;
        RaumHlpStruct row(*addRoom("Raum", width, 4, width * 4 * 45, flat));
        row.dRandzonenFlaeche = index % 3 == 0 ? 3 : 0;
        row.dAnbindelaenge = 10;
        schnellAuslegen(row, kHeating);
    }
    // Needs at least one room, since flat is null until the first one is made.
    setAktElement(flat->getParent());
}

/// Lets the grid ask for its cells and paint them.
void finishDisplay()
{
    processPendingUpdates();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void RedesignStorey(benchmark::State& state)
{
    const ScriptedUser user;
    buildStoreys(static_cast<int>(state.range(0)));
    // Switched on for the selected storey before its page is shown, and off again at the end.
    CFHKGeschossDaten::von(getAktElement())->setSchnellauslegung(true);
    PageHost host;
    host.showPage(runtimeClass<CPageGeschossFHK>());
    host.show();
    for ([[maybe_unused]] auto iteration : state) {
        host.runCommand(Befehl::AlleNeuAuslegen);
        finishDisplay();
    }
    // Looks once at what the user was told over the whole loop: success must have been reported,
    // and no room as left out.
    if (!user.saw("erfolgreich") || user.saw("nicht ausgelegt"))
        state.SkipWithError("not every room was designed");
    // Takes the page away before the project that it shows is closed.
    host.showPage(nullptr);
    CFHKGeschossDaten::von(getAktElement())->setSchnellauslegung(false);
    closeProjekt();
}

void OpenOptimisationPage(benchmark::State& state)
{
    buildStoreys(static_cast<int>(state.range(0)));
    // Replaces the storey that buildStoreys selected, as this page is opened on the project.
    setAktElement(getAktProjekt());
    for ([[maybe_unused]] auto iteration : state) {
        PageHost host;
        host.showPage(runtimeClass<CPageOptimierung>());
        host.show();
        finishDisplay();
    }
    closeProjekt();
}

BENCHMARK(RedesignStorey)->ArgName("rooms")->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOptimisationPage)->ArgName("rooms")->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
