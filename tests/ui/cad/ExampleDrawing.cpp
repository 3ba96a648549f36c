/*
 * Gives a fixture its connection to a drawing, the steps that bring project and drawing into line,
 * and short ways to look up or change what was drawn. The connection in cad is the shared state:
 * connectAs replaces it, and the other steps need it to be there. Answers go through the fixture's
 * scripted user and must be queued before the step that asks.
 */
#include "ui/cad/ExampleDrawing.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/RefKreisZone.h"
#include "exchange/sync/CadAbgleich.h"
#include "framework/DlgInput.h"
#include "koravel/Berechnung.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "support/ScriptedUser.h"
#include "ui/support/FormDriver.h"

#include <QFile>

#include <stdexcept>

// Keeps a reference to the user, who must outlive this object. The temporary folder exists before
// the body runs, so path() can be used here.
ExampleDrawing::ExampleDrawing(ScriptedUser& user) : m_user(user)
{
    QFile::copy(sourcePath("examples/zweifamilienhaus.drawing"), path());
    connectAs(CadKind::Dwg);
}

void ExampleDrawing::connectAs(CadKind kind)
{
    cad = CStandInCad::connect(path(), kind);
}

void ExampleDrawing::synchronise()
{
    CElexFKHProjekt::aktuell()->cadNeueBauteileSuchen = true;
    m_user.menuKeys = {"0"};
    cadAbgleich();
}

void ExampleDrawing::importAndCalculate()
{
    constexpr double kLoad = 500;
    synchronise();
    for (Raum* each : getAktProjekt()->descendants<Raum>())
        each->setLastManuell(kLoad, false);
    synchronise();
    berechneProjekt();
    synchronise();
    // Drops the messages of the preparation, so that a test sees just its own.
    m_user.messages.clear();
}

DrawingObject& ExampleDrawing::drawn(const CString& handle) const
{
    if (DrawingObject* object = cad->drawing().find(handle))
        return *object;
    throw std::out_of_range("The drawing has no object " + handle.toStdString());
}

CElexFKHRaumbauteil* ExampleDrawing::area(const CString& handle)
{
    return CElexFKHRaumbauteil::von(findElementByCADKey(handle));
}

QStringList ExampleDrawing::handles(const CString& type) const
{
    QStringList found;
    for (const DrawingObject& object : cad->drawing().objects()) {
        if (object.type == type)
            found << object.handle;
    }
    return found;
}

void ExampleDrawing::clearPlant()
{
    // handles() returns a list of its own, so erasing does not disturb the loop over it.
    for (const CString& type : {ObjectType::Manifold, ObjectType::LayingArea, ObjectType::PipeArea}) {
        for (const CString& handle : handles(type))
            cad->drawing().erase(handle);
    }
}

void ExampleDrawing::typeLength(const CString& metres)
{
    // The length is captured by value because the script runs later, when the dialog opens.
    m_user.dialogs.push_back(dialogScript([metres](const FormDriver& dialog) {
        dialog.type(CDlgInput::Input, metres);
        dialog.click(IDOK);
    }));
}

CString ExampleDrawing::supplyOf(const CKreisZone* zone)
{
    const auto keyOf = [](const CProElement* element) {
        return hatCADElement(element) ? getElementCADKey(element) : "-";
    };
    const CKreisEingang* connection = zone->getKreisEingang();
    if (!connection)
        return {};
    CString text;
    // Starts at the parent, so the zone itself is not listed, and ends where the parent is no zone
    // reference. For circuit 44 this adds \"43 \", and the manifold and outlet make it \"43
    // 20/3\". A zone without a connection gave an empty text above.
    for (const auto* link = zone->getReferenz(); (link = elementCast<CRefKreisZone>(link->getParent()));)
        text += keyOf(link->getZone()) + ' ';
    return text + keyOf(zone->getVerteiler()) + '/' + CString::number(connection->nummer);
}
