// The CAD side of drawing manifolds.

#include "cad/DrawFunctions.h"
#include "cad/ObjectChoice.h"
#include "cad/PipeAreas.h"
#include "pendrix/Translation.h"

CadAnswer drawManifold(CDrawing& drawing, const CNode& metadata)
{
    const std::optional<const DrawingObject*> room = pickRoom(drawing, "Standort des Verteilers wählen"_tr);
    if (!room)
        return nullptr;

    DrawingObject& manifold = drawing.add(ObjectType::Manifold);
    for (const QString& name : kPlaceValues) {
        if (*room && (*room)->values.contains(name))
            manifold.values[name] = (*room)->values.value(name);
    }
    if (const DrawingObject* former = drawing.find(metadata.GetStrLeafValue("elementId"), ObjectType::Manifold)) {
        manifold.extendedData = former->extendedData;
        for (DrawingObject* circuit : pipeAreasBehind(drawing, *former))
            circuit->values["conElementId"] = manifold.handle;
        drawing.erase(former->handle);
    }
    applyMetadata(manifold, metadata);
    return answerNaming(manifold);
}

CadAnswer drawFamily(CDrawing& drawing, const CNode& product)
{
    const CNode* metadata = product.FindChild("Metadata");
    CadAnswer answer = metadata ? drawManifold(drawing, *metadata) : nullptr;
    if (answer) {
        DrawingObject& manifold = *drawing.find(answer->GetStrLeafValue("elementId"));
        manifold.values["file"] = fileNameOf(product.GetStrLeafValue("FullRfaPath"));
        manifold.values["familyType"] = product.GetStrLeafValue("RfaType");
    }
    return answer;
}

CadAnswer updateManifold(CDrawing& drawing, const CNode& metadata)
{
    CadAnswer answer = writeMetaDataToElem(drawing, metadata);
    return answer ? std::move(answer) : std::make_unique<CNode>();
}
