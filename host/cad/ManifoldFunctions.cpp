// The CAD side of drawing manifolds.

#include "cad/DrawFunctions.h"
#include "cad/ObjectChoice.h"
#include "cad/PipeAreas.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

/// The room that a manifold stands in: the one it was drawn in, else the first room of the storey and flat that it
/// names. Null for one that stands outside all rooms.
const DrawingObject* roomOf(const CDrawing& drawing, const DrawingObject* manifold)
{
    if (!manifold)
        return nullptr;
    if (const DrawingObject* room = drawing.find(manifold->text("roomId"), ObjectType::Room))
        return room;
    const auto named = [manifold](const QString& name) { return manifold->values.contains(name); };
    // Needed because a value that the manifold lacks counts as a match below. Without this check a
    // manifold naming no place at all would be put in the first room of the drawing.
    if (std::ranges::none_of(kPlaceValues, named))
        return nullptr;
    const auto inPlace = [&](const DrawingObject& object) {
        return object.type == ObjectType::Room && std::ranges::all_of(kPlaceValues, [&](const QString& name) {
                   return !named(name) || object.text(name) == manifold->text(name);
               });
    };
    const auto room = std::ranges::find_if(drawing.objects(), inPlace);
    return room == drawing.objects().end() ? nullptr : &*room;
}

} // namespace

// Drawing a manifold again makes a new object with a new handle, which takes over the extended
// data and circuits of the former one before that is erased. Cancelling the choice of room leaves
// the former one untouched.
CadAnswer drawManifold(CDrawing& drawing, const CNode& metadata)
{
    const DrawingObject* former = drawing.find(metadata.GetStrLeafValue("elementId"), ObjectType::Manifold);
    // Drawn anew, a manifold is offered the place where it stands.
    const std::optional<const DrawingObject*> room =
        pickRoom(drawing, "Standort des Verteilers wählen"_tr, roomOf(drawing, former));
    if (!room)
        return nullptr;

    DrawingObject& manifold = drawing.add(ObjectType::Manifold);
    if (*room)
        manifold.values["roomId"] = (*room)->handle;
    for (const QString& name : kPlaceValues) {
        if (*room && (*room)->values.contains(name))
            manifold.values[name] = (*room)->values.value(name);
    }
    if (former) {
        manifold.extendedData = former->extendedData;
        // Writes the handle directly instead of calling connectPipeArea, which would remove the
        // outlet number. The circuits must be moved before the former manifold is erased.
        for (DrawingObject* circuit : pipeAreasBehind(drawing, *former))
            circuit->values["conElementId"] = manifold.handle;
        drawing.erase(former->handle);
    }
    // Comes last so that the values sent win over the place copied from the room and over the
    // extended data taken from the former manifold.
    applyMetadata(manifold, metadata);
    return answerNaming(manifold);
}

CadAnswer drawFamily(CDrawing& drawing, const CNode& product)
{
    const CNode* metadata = product.FindChild("Metadata");
    CadAnswer answer = metadata ? drawManifold(drawing, *metadata) : nullptr;
    if (answer) {
        // drawManifold returns only an answer, so the new object is looked up by the handle in it.
        DrawingObject& manifold = *drawing.find(answer->GetStrLeafValue("elementId"));
        manifold.values["file"] = fileNameOf(product.GetStrLeafValue("FullRfaPath"));
        manifold.values["familyType"] = product.GetStrLeafValue("RfaType");
    }
    return answer;
}

CadAnswer updateManifold(CDrawing& drawing, const CNode& metadata)
{
    CadAnswer answer = writeMetaDataToElem(drawing, metadata);
    // A null result is replaced by an empty node, so callers of this function get a node either
    // way.
    return answer ? std::move(answer) : std::make_unique<CNode>();
}
