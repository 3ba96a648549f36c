// The CAD side of the full synchronisation and of the write-back of results.

#include "cad/CadFunctions.h"
#include "cad/PipeAreas.h"

#include <QSet>

#include <algorithm>

namespace {

// The type selects the objects and also names their nodes in the answer. Each leaf name is also
// the key under which the value is looked up in the object.
struct AnswerKind
{
    QString type;
    QStringList leaves;
};

/// Parents come before their children.
const AnswerKind kAnswerKinds[] = {
    {ObjectType::Room,
     QStringList{"roomNumber", "roomName", "roomHeatingTemperature", "roomCoolingTemperature"} + kPlaceValues},
    {ObjectType::Manifold, kPlaceValues},
    {ObjectType::LayingArea, QStringList{"roomId", "systemKey", "area"} + kPlaceValues},
    {ObjectType::PipeArea,
     {"isoAreaId", "zoneType", "pipeLayout", "pipeSpacing", "area", "pipeLen1", "pipeLen2", "systemKey", "conElementId",
      "conAnsNr"}},
};

/// The objects of a type in drawing order, except that each follows the one it is connected behind.
std::vector<const DrawingObject*> upstreamFirst(const CDrawing& drawing, const QString& type)
{
    // Each object starts a walk along conElementId to the objects it is connected behind. With A
    // connected to C and C to B, the walk from A collects A, C, B and the reversal gives B, C, A.
    std::vector<const DrawingObject*> ordered;
    QSet<const DrawingObject*> seen;
    for (const DrawingObject& object : drawing.objects()) {
        const auto chainStart = std::ssize(ordered);
        const DrawingObject* link = object.type == type ? &object : nullptr;
        // Stopping at a seen object keeps each one in the list once and ends the walk on a ring. A
        // chain that joins an earlier one stops there, and its remainder lands after the objects
        // already listed.
        for (; link && !seen.contains(link); link = drawing.find(link->text("conElementId"), type)) {
            seen.insert(link);
            ordered.push_back(link);
        }
        // Only the part added by this walk is turned round; chains finished earlier keep their
        // order.
        std::reverse(ordered.begin() + chainStart, ordered.end());
    }
    return ordered;
}

void applyChanges(DrawingObject& object, const CNode& metadata)
{
    // Read before applyMetadata, which may overwrite it, because followSpacing is given the former
    // spacing.
    const double spacing = object.number("pipeSpacing");
    applyMetadata(object, metadata);
    if (object.type == ObjectType::PipeArea)
        followSpacing(object, spacing);
}

void addObject(CNode& answer, const CDrawing& drawing, const DrawingObject& object, const QStringList& leaves)
{
    // A laying area lies where its room does.
    const DrawingObject* room = drawing.find(object.text("roomId"), ObjectType::Room);
    CNode& node = answer.AddChild(object.type);
    node.AddLeaf("elementId", object.handle);
    for (const QString& name : leaves) {
        // Only the names in kPlaceValues are taken from the room, and only if roomId finds one.
        // Everything else stays the object's own.
        const DrawingObject& source = room && kPlaceValues.contains(name) ? *room : object;
        addValueLeaf(node, name, source.values.value(name));
    }
}

} // namespace

CadAnswer getFullFhkNet(CDrawing& drawing, const CNode& request)
{
    // The project's values go in before the answer is gathered, so the answer already shows them.
    if (const CNode* existing = request.FindChild("ExistingElements")) {
        for (const auto& element : existing->GetChildren()) {
            // The node's name serves as the object type. An element without a match in the drawing
            // is skipped.
            if (DrawingObject* object = drawing.find(element->GetStrLeafValue("elementId"), element->GetName()))
                applyChanges(*object, *element);
        }
    }

    const QStringList knownKeys = request.GetStrLeafValue("knownElements").split(u':');
    const QSet<QString> known(knownKeys.begin(), knownKeys.end());
    const bool withNewObjects = request.GetIntLeafValue("importNewElements") != 0;
    auto answer = std::make_unique<CNode>();
    for (const AnswerKind& kind : kAnswerKinds) {
        for (const DrawingObject* object : upstreamFirst(drawing, kind.type)) {
            // Without importNewElements, an object that the project does not know is left out.
            // With "A:B" known and A and C in the drawing, only A is answered; B's absence is the
            // sign that it is gone.
            if (withNewObjects || known.contains(object->handle))
                addObject(*answer, drawing, *object, kind.leaves);
        }
    }
    return answer;
}

CadAnswer writeFhkResults(CDrawing& drawing, const CNode& request)
{
    // The single answers are dropped, so an element that is not found does not stop the others,
    // and the caller gets an empty node either way.
    for (const auto& metadata : request.GetChildren())
        writeMetaDataToElem(drawing, *metadata);
    return std::make_unique<CNode>();
}

CadAnswer writeMetaDataToElem(CDrawing& drawing, const CNode& metadata)
{
    // Searched by handle alone, whatever the type. Unlike applyChanges, this does not call
    // followSpacing.
    DrawingObject* object = drawing.find(metadata.GetStrLeafValue("elementId"));
    if (!object)
        return nullptr;
    applyMetadata(*object, metadata);
    return answerNaming(*object);
}
