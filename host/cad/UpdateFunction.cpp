// The CAD side of the update of one laying area.

#include "cad/CadFunctions.h"
#include "cad/PipeAreas.h"

namespace {

/// The module tells the variants of an integrated edge zone apart; the drawing keeps them as one kind.
QString zoneTypeOf(const CNode& update)
{
    const QString code = update.GetStrLeafValue("RohrDat");
    // Any code that begins with IR is cut to these two letters, for example "IR2" to "IR"; other
    // codes pass unchanged.
    return code.startsWith("IR") ? "IR" : code;
}

void applyLeaves(DrawingObject& object, const CNode& update, const QStringList& names)
{
    for (const CLeaf& leaf : update.GetLeaves()) {
        // Leaves outside `names` are ignored, so an update can carry values that do not concern
        // this object.
        if (names.contains(leaf.GetName()))
            applyLeaf(object, leaf);
    }
}

void applySystemKey(DrawingObject& object, const CNode& update)
{
    // An update without a key keeps the key that the drawing has.
    if (const QString key = update.GetStrLeafValue("SysKey"); !key.isEmpty())
        object.values["systemKey"] = key;
}

CadAnswer beginAnswer(const DrawingObject& object, const CNode& update)
{
    // The node name and ProEl are repeated from the update, so that the answer can be matched to
    // its request.
    auto answer = std::make_unique<CNode>(update.GetName());
    answer->AddLeaf("ProEl", update.GetIntLeafValue("ProEl"));
    answer->AddLeaf("elementId", object.handle);
    addValueLeaf(*answer, "Area", object.values.value("area"));
    return answer;
}

CadAnswer updatePipeArea(CDrawing& drawing, const CNode& update)
{
    DrawingObject* object = drawing.find(update.GetStrLeafValue("elementId"), ObjectType::PipeArea);
    if (!object)
        return nullptr;
    // Has to be read before applyPipeArea, which may set a new spacing; followSpacing gets the
    // former one. Measuring comes last, so the answer holds the values after both steps.
    const double spacing = object->number("pipeSpacing");
    applyPipeArea(*object, update);
    followSpacing(*object, spacing);
    return measurePipeArea(drawing, *object, update);
}

} // namespace

void applyPipeArea(DrawingObject& object, const CNode& update)
{
    object.values["zoneType"] = zoneTypeOf(update);
    applySystemKey(object, update);
    // Layout and spacing are single positions within the system key. Without this check an update
    // that lacks a key would overwrite both with whatever an absent leaf reads as.
    if (!update.GetStrLeafValue("SysKey").isEmpty()) {
        object.values["pipeLayout"] = update.GetIntLeafValue("SysKey", kPatternInSystemKey);
        object.values["pipeSpacing"] = update.GetIntLeafValue("SysKey", kSpacingInSystemKey);
    }
    applyLeaves(object, update, {"Modul", "Temperaturen", "Rohrnetz", "Rohrnetz_H", "Rohrnetz_K"});
    if (const CNode* attributes = update.FindChild("BESCHRIFTUNG"))
        applyAttributes(object, *attributes);
}

CadAnswer measurePipeArea(const CDrawing& drawing, const DrawingObject& object, const CNode& update)
{
    CadAnswer answer = beginAnswer(object, update);
    answer->AddLeaf("PipeLen1", object.number("pipeLen1"));
    answer->AddLeaf("PipeLen2", object.number("pipeLen2"));
    answer->AddLeaf("AnzahlDurchfuehrungen", object.values.value("jointPassages").toInt());
    // A connected circuit answers the handle and the connection number, -1 if none is stored. A
    // conElementId that finds no object is answered as FREE, just like a circuit that was never
    // connected.
    if (const DrawingObject* target = drawing.find(object.text("conElementId")))
        answer->AddLeaf("Anbindung", target->handle, object.values.value("conAnsNr", -1).toInt());
    else
        answer->AddLeaf("Anbindung", "FREE");
    return answer;
}

CadAnswer updateLayingArea(DrawingObject& object, const CNode& update)
{
    // The update is applied before the answer is started, so whatever it changes is already in the
    // values sent back.
    applySystemKey(object, update);
    applyLeaves(object, update, {"IsoDat"});

    CadAnswer answer = beginAnswer(object, update);
    addValueLeaf(*answer, "Umfang", object.values.value("perimeter"));
    answer->AddLeaf("Dehnfugen", object.number("jointLength"));
    // One leaf of the same name for each plate, in the stored order; without plates there is none.
    for (const QVariant& plate : object.values.value("plates").toList())
        addValueLeaf(*answer, "VerlegePlatte", plate);
    return answer;
}

CadAnswer updateFhkElement(CDrawing& drawing, const CNode& update)
{
    // When the laying area is not found, its children are not updated either, even if they exist
    // in the drawing.
    DrawingObject* object = drawing.find(update.GetStrLeafValue("elementId"), ObjectType::LayingArea);
    if (!object)
        return nullptr;
    CadAnswer answer = updateLayingArea(*object, update);
    for (const auto& child : update.GetChildren()) {
        // A child that is not a PipeArea is treated as a nested laying area and comes back to this
        // function. A child that is not found answers null and is left out, while its siblings are
        // still updated.
        const CadFunction updateChild = child->GetName() == u"PipeArea" ? &updatePipeArea : &updateFhkElement;
        if (CadAnswer childAnswer = updateChild(drawing, *child))
            answer->AddChild(std::move(childAnswer));
    }
    return answer;
}
