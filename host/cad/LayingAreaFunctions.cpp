// The CAD side of drawing and erasing laying areas, their pipe areas and their expansion joints.

#include "cad/DrawFunctions.h"
#include "cad/ObjectChoice.h"
#include "cad/PipeAreas.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "pendrix/User.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace {

/// Areas that differ by less, in m², are the same outline.
constexpr double kSameArea = 0.01;
/// The value of a room that lists the handles of its erased laying areas.
const QString kErasedAreas = "erasedAreas";

bool isPipeArea(const CNode& tree)
{
    return tree.GetName() == u"PipeArea";
}

// Sums one of two groups of children: true takes the pipe areas, false everything else, which
// areaOfComponent treats as openings.
double areaOfChildren(const CNode& update, bool pipeAreas)
{
    double sum = 0;
    for (const auto& child : update.GetChildren()) {
        if (isPipeArea(*child) == pipeAreas)
            sum += child->GetDblLeafValue("Area");
    }
    return sum;
}

/// Empty when the project knows only the size of the laying area.
QSizeF sidesOf(const CNode& update)
{
    // QSizeF counts as empty as soon as one side is 0 or less, so callers can test both sides with
    // a single isEmpty.
    return {update.GetDblLeafValue("Area", 2), update.GetDblLeafValue("Area", 3)};
}

/// Openings are no objects here; they are only left out of the area.
double areaOfComponent(const CNode& update)
{
    const QSizeF sides = sidesOf(update);
    // The sides take precedence over the stated area: 5 by 4 m with 2 m² of openings gives 18 m².
    // Openings larger than the component end at 0 instead of a negative area.
    const double gross = sides.isEmpty() ? update.GetDblLeafValue("Area") : sides.width() * sides.height();
    return std::max(gross - areaOfChildren(update, false), 0.0);
}

/// In place of an outline: the whole component, or only what its circuits cover.
std::optional<double> pickOutline(const CNode& update)
{
    const double component = areaOfComponent(update);
    const double circuits = areaOfChildren(update, true);
    // The user is asked only when there is a real choice. If one figure is missing or both agree,
    // the larger one is taken, so 20 and 0 give 20. If both are missing the result is 0, not an
    // empty optional, and the laying area is still drawn.
    if (std::min(component, circuits) <= 0 || std::abs(component - circuits) < kSameArea)
        return std::max(component, circuits);

    Choice choice;
    choice.caption = "Umriss der Verlegefläche wählen"_tr;
    choice.items = {{"component", Format("Ganzes Bauteil, %.2f m²"_tr, component), {}},
                    {"circuits", Format("Fläche der Kreise, %.2f m²"_tr, circuits), {}}};
    choice.preselected = {"component"};
    // A cancelled choice arrives here as an empty key and becomes an empty optional, which the
    // caller must keep apart from an area of 0.
    const QString key = user().choose(choice).value(0);
    return key.isEmpty() ? std::nullopt : std::optional(key == u"component" ? component : circuits);
}

/// The room whose name the zones carry.
const DrawingObject* roomOfZones(const CDrawing& drawing, const CNode& update)
{
    constexpr int kRoomName = 3;
    const CNode* zone = update.FindChild("PipeArea");
    const auto room = std::ranges::find_if(drawing.objects(), [&](const DrawingObject& object) {
        // Without a zone no room matches, and the null result makes pickRoom preselect the place
        // outside all rooms.
        return zone && object.type == ObjectType::Room &&
               object.text("roomName") == zone->GetStrLeafValue("ProEl", kRoomName);
    });
    return room == drawing.objects().end() ? nullptr : &*room;
}

DrawingObject& addLayingArea(CDrawing& drawing, const CNode& update, const DrawingObject* room, double area)
{
    DrawingObject& object = drawing.add(ObjectType::LayingArea);
    object.values["area"] = area;
    // The perimeter is known only for the outline of the whole component, 18 m for 5 by 4. An area
    // taken from the circuits has no known shape, so the value is left out.
    if (const QSizeF sides = sidesOf(update); !sides.isEmpty() && std::abs(area - areaOfComponent(update)) < kSameArea)
        object.values["perimeter"] = 2 * (sides.width() + sides.height());
    if (room)
        object.values["roomId"] = room->handle;
    return object;
}

// Returns the object that elementId names, or asks for a room and an outline to draw a new one.
// Both questions come before anything is added, so cancelling either one returns null and leaves
// the drawing as it was.
DrawingObject* findOrDrawLayingArea(CDrawing& drawing, const CNode& update)
{
    if (DrawingObject* known = drawing.find(update.GetStrLeafValue("elementId"), ObjectType::LayingArea))
        return known;
    const auto room = pickRoom(drawing, "Raum der Verlegefläche wählen"_tr, roomOfZones(drawing, update));
    // The optional tells whether the user answered, while the pointer inside it may be null for a
    // place outside all rooms. Hence the test is on room and not on *room.
    const std::optional<double> area = room ? pickOutline(update) : std::nullopt;
    return area ? &addLayingArea(drawing, update, *room, *area) : nullptr;
}

/// A circuit with pipe behind its followers leads straight across its area to them, and is filled on the way back.
void leadFlowThrough(DrawingObject& pipeArea, const CNode& zone)
{
    constexpr int kHasReturn = 4;
    constexpr int kZoneLength = 3;
    constexpr double kShortestFlow = 0.01;

    if (isFeedLine(pipeArea) || zone.GetIntLeafValue("RohrDat", kHasReturn) == 0)
        return;
    // Only redistributes the pipe that layPipe has already laid, so it must run afterwards. With
    // 50 m of pipe and a zone length of 3200 mm, pipeLen1 becomes 3.2 and pipeLen2 46.8. The limit
    // to the total keeps pipeLen2 from falling below 0.
    const double pipe = pipeArea.number("pipeLen1") + pipeArea.number("pipeLen2");
    const double across = zone.GetDblLeafValue("Rohrnetz", kZoneLength) / kMmProM;
    const double flow = std::min(std::max(across, kShortestFlow), pipe);
    pipeArea.values["pipeLen1"] = flow;
    pipeArea.values["pipeLen2"] = pipe - flow;
}

/// A pipe area that is drawn already keeps its pipe unless it is sent another size or spacing.
DrawingObject& drawPipeArea(CDrawing& drawing, const DrawingObject& layingArea, const CNode& zone)
{
    DrawingObject* known = drawing.find(zone.GetStrLeafValue("elementId"), ObjectType::PipeArea);
    DrawingObject& pipeArea = known ? *known : drawing.add(ObjectType::PipeArea);
    // Read before applyPipeArea writes the values sent, because followSpacing needs the former
    // spacing to notice a change.
    const double spacing = pipeArea.number("pipeSpacing");
    const double area = zone.GetDblLeafValue("Area");
    pipeArea.values["isoAreaId"] = layingArea.handle;
    applyPipeArea(pipeArea, zone);
    // With the size unchanged, followSpacing lays the pipe anew only for another spacing. A new or
    // resized pipe area goes through layPipe in any case.
    if (known && std::abs(area - pipeArea.number("area")) < kSameArea)
        followSpacing(pipeArea, spacing);
    else
        layPipe(pipeArea, area);
    if (!known)
        leadFlowThrough(pipeArea, zone);
    return pipeArea;
}

/// An integrated edge zone in series is drawn in one piece with the zone in front of it.
void connectEdgeZones(const CNode& update, const QHash<int, DrawingObject*>& pipeAreas)
{
    // Needs the finished table of pipe areas, since a zone may name one that comes later among the
    // children. The key is the zone's number from ProEl, and a number that is not in the table
    // gives null and no connection.
    for (const auto& zone : update.GetChildren()) {
        const DrawingObject* inFront = pipeAreas.value(zone->GetIntLeafValue("RohrDat", 2));
        if (inFront && zone->GetStrLeafValue("RohrDat") == u"IRR")
            connectPipeArea(*pipeAreas.value(zone->GetIntLeafValue("ProEl")), inFront);
    }
}

// Works from the inside out: first the pipe areas lying in the object, each through this same
// function, then the links of those fed by it, and last the object itself. The followers stay in
// the drawing with an open pipe.
void erase(CDrawing& drawing, const DrawingObject& object)
{
    for (const DrawingObject* pipeArea : pipeAreasIn(drawing, object))
        erase(drawing, *pipeArea);
    for (DrawingObject* pipeArea : pipeAreasBehind(drawing, object))
        connectPipeArea(*pipeArea, nullptr);
    // autoGenerateIsoArea searches these lists to find the room of an erased area again. The
    // handle has to be noted before the object that holds it is gone.
    if (DrawingObject* room = drawing.find(object.text("roomId"), ObjectType::Room))
        room->values[kErasedAreas] = room->values.value(kErasedAreas).toList() << object.handle;
    drawing.erase(object.handle);
}

} // namespace

// Draws or updates a laying area together with its zones and answers with the measured values, one
// child per pipe area. Null means that the user cancelled.
CadAnswer drawFhkElement(CDrawing& drawing, const CNode& update)
{
    DrawingObject* layingArea = findOrDrawLayingArea(drawing, update);
    if (!layingArea)
        return nullptr;

    CadAnswer answer = updateLayingArea(*layingArea, update);
    // Keeps pointers while further zones are added, as layingArea does too, so this relies on the
    // drawing not moving its objects when it grows.
    QHash<int, DrawingObject*> pipeAreas;
    for (const auto& zone : update.GetChildren()) {
        if (!isPipeArea(*zone))
            continue;
        DrawingObject& pipeArea = drawPipeArea(drawing, *layingArea, *zone);
        pipeAreas.insert(zone->GetIntLeafValue("ProEl"), &pipeArea);
        answer->AddChild(measurePipeArea(drawing, pipeArea, *zone));
    }
    connectEdgeZones(update, pipeAreas);
    return answer;
}

// Draws an erased laying area again without asking the user. The name of the request is the handle
// of the erased area, and the room that lists this handle becomes its room. Null when no room
// lists it or the data is absent.
CadAnswer autoGenerateIsoArea(CDrawing& drawing, const CNode& request)
{
    const CNode* update = request.FindChild("rbFKH");
    const auto room = std::ranges::find_if(drawing.objects(), [&](const DrawingObject& object) {
        return object.values.value(kErasedAreas).toList().contains(request.GetName());
    });
    if (!update || room == drawing.objects().end())
        return nullptr;
    // Takes the larger figure where pickOutline would ask. With 18 m² of component and 20 m² of
    // circuits the area is 20, and no perimeter is stored.
    const double area = std::max(areaOfComponent(*update), areaOfChildren(*update, true));
    return answerNaming(addLayingArea(drawing, *update, &*room, area));
}

CadAnswer deleteFhkElement(CDrawing& drawing, const CNode& element)
{
    // An unknown handle is no failure: the answer is the same empty node, so deleting twice does
    // no harm.
    if (const DrawingObject* object = drawing.find(element.GetStrLeafValue("elementId")))
        erase(drawing, *object);
    return std::make_unique<CNode>();
}

CadAnswer drawExpansionJoint(CDrawing& drawing, const CNode&)
{
    DrawingObject* layingArea =
        pickObject(drawing, "Verlegefläche der Dehnungsfuge wählen"_tr, {ObjectType::LayingArea});
    const std::optional<double> length = layingArea ? askForLength("Dehnungsfuge zeichnen"_tr) : std::nullopt;
    if (!length)
        return nullptr;
    // A joint is no object of its own. Its length adds up on the laying area, so 4 m followed by
    // 2.5 m leaves 6.5.
    layingArea->values["jointLength"] = layingArea->number("jointLength") + *length;
    return answerNaming(*layingArea);
}
