#include "cad/DrawingFile.h"
#include "cad/StandInCad.h"
#include "exchange/sync/CadAbgleich.h"
#include "model/ElexFKHProjekt.h"
#include "module/support/ProjectTest.h"
#include "pendrix/Files.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int kRoomsPerFlat = 5;
constexpr int kFlatsPerStorey = 10;
constexpr int kCircuitsPerRoom = 2;

/// Flats with a manifold each.
CDrawing generatedDrawing(int rooms)
{
    CDrawing drawing;
    // Returns the handle by value, so later objects can refer to this one however many are added
    // in between.
    const auto add = [&drawing](const QString& type, const QVariantMap& values) {
        DrawingObject& object = drawing.add(type);
        object.values = values;
        return object.handle;
    };
    QString manifold;
    for (int i = 0; i < rooms; ++i) {
        // Room 57 lies in flat 11 (57 / 5) on storey 1 (11 / 10).
        const int flat = i / kRoomsPerFlat;
        QVariantMap room{{"floorName", QString("Etage %1").arg(flat / kFlatsPerStorey)},
                         {"apartmentName", QString("Wohnung %1").arg(flat)}};
        // The first room of a flat adds its manifold, before the room's own number and
        // temperatures join the map. The handle then serves the flat's other rooms too.
        if (i % kRoomsPerFlat == 0)
            manifold = add(ObjectType::Manifold, room);
        room.insert({{"roomNumber", i + 1}, {"roomHeatingTemperature", 20}, {"roomCoolingTemperature", 26}});
        const QString area =
            add(ObjectType::LayingArea, {{"roomId", add(ObjectType::Room, room)},
                                         {"systemKey", "MUSTER:NASS:0:TACKER45:PEX17x2:100:0.10:20:26"},
                                         {"area", 20}});
        for (int circuit = 1; circuit <= kCircuitsPerRoom; ++circuit) {
            // Connections run from 1 to 10 within a flat: room 57 is the third of its flat, so its
            // two circuits get 2 * 2 + 1 = 5 and 6.
            add(ObjectType::PipeArea, {{"isoAreaId", area},
                                       {"zoneType", "A"},
                                       {"pipeLayout", 2},
                                       {"pipeSpacing", 150},
                                       {"area", 10},
                                       {"pipeLen1", 66},
                                       {"conElementId", manifold},
                                       {"conAnsNr", i % kRoomsPerFlat * kCircuitsPerRoom + circuit}});
        }
    }
    return drawing;
}

/// The first run builds the project from the drawing; a further one exchanges what both have. Either should take at
/// most 2 s for 1,000 rooms.
void synchronise(benchmark::State& state, bool firstRun)
{
    ScriptedUser user;
    const auto run = [&user] {
        user.menuKeys = {"0"};
        cadAbgleich();
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("benchmark.drawing");
    // Declared after the folder, so the connection is destroyed before the folder with its file is
    // removed.
    std::unique_ptr<CStandInCad> cad;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        startModule();
        CElexFKHProjekt::aktuell()->cadNeueBauteileSuchen = true;
        writeFileAtomically(path, writeDrawing(generatedDrawing(static_cast<int>(state.range(0)))));
        cad = CStandInCad::connect(path, CadKind::Dwg);
        // Brings the project to the state of a further run: filled from the drawing, given room
        // loads and calculated, all while the timer is paused.
        if (!firstRun) {
            run();
            for (Raum* room : getAktProjekt()->descendants<Raum>())
                room->setLastManuell(1000, false);
            berechneProjekt();
        }
        state.ResumeTiming();
        run();
    }
    state.counters["zones"] = static_cast<double>(getAktProjekt()->descendants(ElementTyp::KreisZone).size());
}

BENCHMARK_CAPTURE(synchronise, firstRun, true)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(synchronise, furtherRun, false)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
