// Whole designs of generated blocks of flats; the argument is the number of rooms.

#include "exchange/web/WebImport.h"
#include "koravel/Berechnung.h"
#include "koravel/ProjektDatei.h"
#include "koravel/StListeManager.h"
#include "module/support/ProjectTest.h"
#include "support/WebDesigns.h"
#include "window/MainWindow.h"
#include "window/ProjectTree.h"

#include <QProcess>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

/// A generated design in a scratch folder, and the project that it makes.
class Design
{
public:
    // Writes the design file at once; the project only comes with importIntoNewProject.
    explicit Design(const benchmark::State& state)
        : path(writeWebDesign(generatedWebDesign(static_cast<int>(state.range(0))), folder.path()))
    {}
    // Closes the project while the scratch folder still exists, as members are destroyed after
    // this body.
    ~Design() { closeProjekt(); }

    // Can be called repeatedly, as importWebDesign does: the module is started and the scripted
    // file answer set anew before the import asks for it.
    void importIntoNewProject()
    {
        startModule();
        m_user.files = {path};
        webAuslegungImportieren();
    }

    // Must stay ahead of path: members are initialised in the order of declaration, and path is
    // made by writing into this folder.
    const QTemporaryDir folder;
    const CString path;

private:
    ScriptedUser m_user;
};

// Runs the built program as a process of its own, so its start and the writing of its output count
// as well.
void wholeBatchRun(benchmark::State& state)
{
    const Design design(state);
    const QStringList arguments{"design", design.path, "--format", "json", "--out", design.folder.filePath("out")};
    for (auto _ : state) {
        QProcess process;
        process.start(buildPath("bin/solvanto"), arguments);
        // With -1 there is no time limit, however large the design. A false answer also covers a
        // program that could not be started.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            state.SkipWithError("the run failed");
    }
    // The largest resident size of any program run so far: the larger design runs last.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Linux gives ru_maxrss in KiB, so 524,288 is shown as 512.
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void importWebDesign(benchmark::State& state)
{
    Design design(state);
    for (auto _ : state)
        design.importIntoNewProject();
}

void calculate(benchmark::State& state)
{
    Design design(state);
    design.importIntoNewProject();
    for (auto _ : state)
        berechneProjekt();
}

// Import and calculation stay outside the loop, so only the making of the list is timed.
void listMaterial(benchmark::State& state)
{
    Design design(state);
    design.importIntoNewProject();
    berechneProjekt();
    for (auto _ : state)
        CStListeManager::erstellen();
}

void saveProject(benchmark::State& state)
{
    Design design(state);
    design.importIntoNewProject();
    CString error;
    for (auto _ : state)
        saveProjekt(design.folder.filePath("project.solvanto"), error);
}

// The project is saved once beforehand, and the loop reads that same file again and again.
void loadProject(benchmark::State& state)
{
    Design design(state);
    design.importIntoNewProject();
    const CString path = design.folder.filePath("project.solvanto");
    CString error;
    saveProjekt(path, error);
    for (auto _ : state) {
        if (!loadProjekt(path, error))
            state.SkipWithError("the project was refused");
    }
}

/// The worst case for the tree: every branch is open when its structure changes.
void refreshOpenTree(benchmark::State& state)
{
    Design design(state);
    design.importIntoNewProject();
    MainWindow window;
    window.show();
    window.tree().expandAll();
    for (auto _ : state) {
        // A new room in each iteration changes the structure that refresh has to show. The adding
        // is timed too, and the project grows by one room a turn.
        addRoom("Raum");
        window.tree().refresh();
    }
}

// Real time is needed for wholeBatchRun, whose work happens in another process and would be
// missing from this one's CPU time. The small size must come first, because the peak memory is a
// maximum over the runs so far.
void sizes(benchmark::internal::Benchmark* run)
{
    run->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(wholeBatchRun)->Apply(sizes);
BENCHMARK(importWebDesign)->Apply(sizes);
BENCHMARK(calculate)->Apply(sizes);
BENCHMARK(listMaterial)->Apply(sizes);
BENCHMARK(saveProject)->Apply(sizes);
BENCHMARK(loadProject)->Apply(sizes);
BENCHMARK(refreshOpenTree)->Apply(sizes);
