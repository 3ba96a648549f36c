// The CAD side of taking picked objects over into the project.

#include "cad/DrawFunctions.h"
#include "cad/ObjectChoice.h"
#include "cad/PipeAreas.h"
#include "pendrix/Translation.h"

namespace {

void describeCircuit(CNode& node, const CDrawing& drawing, const DrawingObject& pipeArea)
{
    node.AddLeaf("elementId", pipeArea.handle);
    node.AddLeaf("RohrDat", pipeArea.text("zoneType"));
    node.AddLeaf("Area", pipeArea.number("area"));
    node.AddLeaf("PipeLen1", pipeArea.number("pipeLen1"));
    node.AddLeaf("SysKey", currentSystemKey(pipeArea));

    // Flow and return run side by side.
    const std::vector<DrawingObject*> behind = pipeAreasBehind(drawing, pipeArea);
    // Supply inlet and return outlet both name conElementId, the object this circuit is connected
    // to. The other two ends name the first pipe area behind it: if B is found behind A, A gives
    // its own conElementId here and B's handle in the next loop.
    for (const char* name : {"Hdl_VorlaufEintritt", "Hdl_RuecklaufAustritt"})
        node.AddLeaf(name, pipeArea.text("conElementId"));
    // Both leaves are written even when nothing lies behind, then with an empty handle. Of several
    // pipe areas behind, only the first is named.
    for (const char* name : {"Hdl_VorlaufAustritt", "Hdl_RuecklaufEintritt"})
        node.AddLeaf(name, behind.empty() ? QString() : behind.front()->handle);
}

void describeLayingArea(CNode& node, const CDrawing& drawing, const DrawingObject& layingArea)
{
    node.AddLeaf("elementId", layingArea.handle);
    addValueLeaf(node, "SysKey", layingArea.values.value("systemKey"));
    node.AddLeaf("Area", layingArea.number("area"));
    addValueLeaf(node, "Anbindung", layingArea.values.value("connection"));
    for (const DrawingObject* pipeArea : pipeAreasIn(drawing, layingArea))
        describeCircuit(node.AddChild("PipeAreaReturnNode"), drawing, *pipeArea);
}

} // namespace

CadAnswer selectFhkElements(CDrawing& drawing, const CNode&)
{
    const auto canBeTaken = [](const DrawingObject& object) {
        return object.type == ObjectType::Manifold || object.type == ObjectType::LayingArea;
    };
    const std::vector<DrawingObject*> picked =
        pickObjects(drawing, "Verteiler und Verlegeflächen wählen"_tr, canBeTaken, true);
    // Null tells the caller that nothing was picked, as opposed to an answer node that has no
    // children.
    if (picked.empty())
        return nullptr;

    auto answer = std::make_unique<CNode>();
    // The children keep the order of `picked`. canBeTaken admits two types, so whatever is not a
    // manifold is described as a laying area.
    for (const DrawingObject* object : picked) {
        if (object->type == ObjectType::Manifold)
            answer->AddChild("VerteilerReturnNode").AddLeaf("elementId", object->handle);
        else
            describeLayingArea(answer->AddChild("IsoAreaReturnNode"), drawing, *object);
    }
    return answer;
}
