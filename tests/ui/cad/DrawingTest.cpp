/*
 * Connects a project test to its own copy of the example and brings both to the same state. The
 * constructor connects first, because synchronising and looking up drawn objects work on that
 * connection.
 */
#include "ui/cad/DrawingTest.h"

#include "exchange/sync/CadAbgleich.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"

#include <QFile>

#include <stdexcept>

DrawingTest::DrawingTest()
{
    QFile::copy(sourcePath("examples/zweifamilienhaus.drawing"), path());
    connectAs(CadKind::Dwg);
}

void DrawingTest::connectAs(CadKind kind)
{
    cad = CStandInCad::connect(path(), kind);
}

void DrawingTest::synchronise()
{
    CElexFKHProjekt::aktuell()->cadNeueBauteileSuchen = true;
    user.menuKeys = {"0"};
    cadAbgleich();
}

void DrawingTest::importAndCalculate()
{
    constexpr double kLoad = 500;
    // In a new project the rooms come from this first run, so the loads can be set only after it.
    // The run after the calculation carries the results back.
    synchronise();
    for (Raum* each : projekt()->descendants<Raum>())
        each->setLastManuell(kLoad, false);
    synchronise();
    berechneProjekt();
    synchronise();
    user.messages.clear();
}

DrawingObject& DrawingTest::drawn(const CString& handle) const
{
    if (DrawingObject* object = cad->drawing().find(handle))
        return *object;
    throw std::out_of_range("The drawing has no object " + handle.toStdString());
}

CElexFKHRaumbauteil* DrawingTest::area(const CString& handle)
{
    return CElexFKHRaumbauteil::von(findElementByCADKey(handle));
}
