/*
 * Times calculation, material list, saving and loading on a generated project. WholeProject builds
 * and calculates the project, writes it to memory once, and then repeats the function given as its
 * template argument. The four functions share one signature so that they fit the template, though
 * only load uses the file. Nothing here touches the disk itself.
 */
#include "koravel/ProjektDatei.h"
#include "koravel/StListeManager.h"
#include "module/support/DesignTest.h"

#include <benchmark/benchmark.h>

namespace {

/// A designed project with ten rooms a flat, ten flats a storey, and a manifold in each flat.
void buildProject(int rooms)
{
    startModule()->setMitWohnungen(true);
    CProElement* part = getAktProjekt()->findNextElement(ElementTyp::Gebaeudeteil);
    CProElement* storey = nullptr;
    // Whole flats only: 1,000 rooms make 100 flats on 10 storeys, while 1,005 would make the same
    // 1,000 rooms.
    for (int flatIndex = 0; flatIndex < rooms / 10; ++flatIndex) {
        if (flatIndex % 10 == 0)
            storey = part->createChild(ElementTyp::Geschoss);
        CProElement* flat = storey->createChild(ElementTyp::Wohnung);
        CVerteilerElement* manifold = addManifold();
        // Ties the manifold to this flat, as addManifold is told nothing of it.
        manifold->zugeordneteEbeneId = flat->getId();
        for (int roomIndex = 0; roomIndex < 10; ++roomIndex) {
            Raum* room = addRoom("Raum", 4, 3, 480, flat);
            addZone(addSurface(room), manifold);
            designRoom(room);
        }
    }
    berechneProjekt();
}

void calculate(const QByteArray&)
{
    berechneProjekt();
}

void listMaterial(const QByteArray&)
{
    CStListeManager::erstellen();
}

void save(const QByteArray&)
{
    benchmark::DoNotOptimize(writeProjekt());
}

void load(const QByteArray& file)
{
    CString error;
    benchmark::DoNotOptimize(readProjekt(file, error));
}

template <void (*work)(const QByteArray& file)>
void WholeProject(benchmark::State& state)
{
    buildProject(static_cast<int>(state.range(0)));
    // Written before the timing starts, so that load measures reading alone.
    const QByteArray file = writeProjekt();
    for ([[maybe_unused]] auto iteration : state)
        work(file);
    closeProjekt();
}

void roomCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("rooms")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(WholeProject<calculate>)->Apply(roomCounts);
BENCHMARK(WholeProject<listMaterial>)->Apply(roomCounts);
BENCHMARK(WholeProject<save>)->Apply(roomCounts);
BENCHMARK(WholeProject<load>)->Apply(roomCounts);

} // namespace
