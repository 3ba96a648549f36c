// The CAD side of drawing a feed line. The user follows its way by naming one laying area after the other, and then
// its end.

#include "cad/DrawFunctions.h"
#include "cad/ObjectChoice.h"
#include "cad/PipeAreas.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QSet>

#include <algorithm>

namespace {

/// Flow and return lie 100 mm apart, in a strip of 0.2 m.
constexpr int kSpacing = 100;
constexpr double kStripWidth = 0.2;
constexpr int kNoPattern = 1;
/// The values of a system key that name the system.
constexpr int kSystemValues = 5;
/// Every manifold is offered with at least so many outlets.
constexpr int kOfferedOutlets = 12;
/// Its bar keeps it apart from every handle.
const QString kOpenEnd = "|open";

// Laying areas are held by pointer while pieces are drawn; this works because objects keep their
// place in the drawing's list when others are added.
struct Piece
{
    const DrawingObject* layingArea;
    double length; ///< m
};

// The end is null for an open end; otherwise it is a manifold with its outlet, or another circuit
// with outlet 0.
struct Route
{
    std::vector<Piece> pieces;
    const DrawingObject* end = nullptr;
    int outlet = 0;
};

/// The pipe area itself, then those in front of it up to the manifold.
std::vector<DrawingObject*> chainToManifold(const CDrawing& drawing, const DrawingObject& pipeArea)
{
    std::vector<DrawingObject*> chain;
    DrawingObject* link = drawing.find(pipeArea.handle);
    // The search accepts only pipe areas, so the chain ends at a manifold or at an open end. The
    // count stops it when connections run in a circle.
    for (; link && std::ranges::count(chain, link) == 0;
         link = drawing.find(link->text("conElementId"), ObjectType::PipeArea))
        chain.push_back(link);
    return chain;
}

/// The free outlets, and the one that the circuit has now. A key is the manifold's handle, a colon and the outlet.
std::vector<ChoiceItem> outletsFor(const CDrawing& drawing, const DrawingObject& manifold, const DrawingObject& circuit)
{
    // The last link is the one that holds the outlet, so leaving it out of the taken ones keeps
    // the circuit's present outlet on offer.
    const DrawingObject* head = chainToManifold(drawing, circuit).back();
    QSet<int> taken;
    for (const DrawingObject* other : pipeAreasBehind(drawing, manifold)) {
        if (other != head)
            taken.insert(other->values.value("conAnsNr").toInt());
    }
    std::vector<ChoiceItem> outlets;
    // Beyond 12 the loop goes on only while nothing was free: with 1 to 12 taken, 13 alone is
    // offered, or the first free one after it.
    for (int outlet = 1; outlet <= kOfferedOutlets || outlets.empty(); ++outlet) {
        if (!taken.contains(outlet))
            outlets.push_back({Format("%s:%d", manifold.handle, outlet), '\t' + Format("Abgang %d"_tr, outlet), {}});
    }
    return outlets;
}

Choice nextStep(const CDrawing& drawing, const DrawingObject& circuit)
{
    ChoiceItem areas{{}, "Weiter durch"_tr, {}};
    ChoiceItem ends{{}, "Ende an"_tr, {{kOpenEnd, '\t' + "kein Anschluss"_tr, {}}}};
    ChoiceItem circuits{{}, "Ende hinter"_tr, {}};
    for (const DrawingObject& object : drawing.objects()) {
        if (object.type == ObjectType::LayingArea) {
            areas.items.push_back(choiceItem(drawing, object));
        } else if (object.type == ObjectType::Manifold) {
            ends.items.push_back(choiceItem(drawing, object));
            ends.items.back().items = outletsFor(drawing, object, circuit);
        } else if (object.type == ObjectType::PipeArea && !isBlindArea(object) &&
                   std::ranges::count(chainToManifold(drawing, object), &circuit) == 0) {
            // Circuits whose chain runs through this one, and the circuit itself, are left out:
            // ending behind them would close a ring.
            circuits.items.push_back(choiceItem(drawing, object));
        }
    }
    return {"Weg der Zuleitung wählen"_tr, {areas, ends, circuits}, {}, false, objectColumnTitles()};
}

std::optional<Route> pickRoute(const CDrawing& drawing, const DrawingObject& circuit, const QString& suggestedEnd)
{
    Choice step = nextStep(drawing, circuit);
    step.preselected = {suggestedEnd};
    for (Route route;;) {
        const QString key = user().choose(step).value(0);
        if (key.isEmpty())
            return std::nullopt;
        // "2F:3" gives manifold 2F here and outlet 3 below. The open end has nothing before its
        // bar, so find() returns null and the outlet reads as 0.
        const DrawingObject* picked = drawing.find(key.section(u':', 0, 0));
        if (!picked || picked->type != ObjectType::LayingArea) {
            route.end = picked;
            route.outlet = key.section(u':', 1).toInt();
            return route;
        }
        const std::optional<double> length = askForLength("Zuleitung in der Verlegefläche"_tr);
        if (!length)
            return std::nullopt;
        route.pieces.push_back({picked, *length});
    }
}

/// What the laying area has not left free is cut out of its largest circuit.
void makeRoom(const CDrawing& drawing, const DrawingObject& layingArea, double area)
{
    // What the strip needs beyond the free part. In a laying area of 20 m² with circuits of 12 and
    // 7.5 m², a strip of 1 m² lacks 1 - 20 + 19.5 = 0.5 m², and the largest circuit shrinks to
    // 11.5 m².
    double missing = area - layingArea.number("area");
    DrawingObject* largest = nullptr;
    for (DrawingObject* other : pipeAreasIn(drawing, layingArea)) {
        missing += other->number("area");
        if (!isFeedLine(*other) && !isBlindArea(*other) &&
            (!largest || other->number("area") > largest->number("area")))
            largest = other;
    }
    // A laying area that was overfull already gives up no more than the strip itself.
    missing = std::min(missing, area);
    if (missing > 0 && largest && largest->number("area") > missing)
        layPipe(*largest, largest->number("area") - missing);
}

DrawingObject& drawPiece(CDrawing& drawing, const Piece& piece)
{
    const double area = piece.length * kStripWidth;
    // Comes before the new pipe area exists, which would otherwise count its own area as taken.
    makeRoom(drawing, *piece.layingArea, area);
    DrawingObject& pipeArea = drawing.add(ObjectType::PipeArea);
    // The first five fields are taken over, so "a:b:c:d:e:f:g" leads to the new key
    // "a:b:c:d:e:1:100::".
    const QString system = piece.layingArea->text("systemKey").section(u':', 0, kSystemValues - 1);
    // Replaces the whole map, so layPipe() has to follow it.
    pipeArea.values = {{"isoAreaId", piece.layingArea->handle},
                       {"zoneType", "Z"},
                       {"systemKey", Format("%s:%d:%d::", system, kNoPattern, kSpacing)},
                       {"pipeLayout", kNoPattern},
                       {"pipeSpacing", kSpacing}};
    layPipe(pipeArea, area);
    return pipeArea;
}

void describePiece(CNode& areas, const DrawingObject& pipeArea)
{
    CNode& area = areas.AddChild("rbFKH");
    area.AddLeaf("elementId", pipeArea.text("isoAreaId"));
    CNode& piece = area.AddChild("PipeArea");
    piece.AddLeaf("elementId", pipeArea.handle);
    piece.AddLeaf("Area", pipeArea.number("area"));
    piece.AddLeaf("PipeLen1", pipeArea.number("pipeLen1"));
    piece.AddLeaf("PipeLen2", pipeArea.number("pipeLen2"));
}

/// The circuit's former feed line may still hold the outlet that the new one takes.
void freeOutlet(const CDrawing& drawing, const Route& route)
{
    // Must run before the new line is connected, or it would cut that one off too. It needs an
    // end, which the caller ensures by asking for an outlet above 0.
    for (DrawingObject* other : pipeAreasBehind(drawing, *route.end)) {
        if (other->values.value("conAnsNr").toInt() == route.outlet)
            connectPipeArea(*other, nullptr);
    }
}

} // namespace

CadAnswer selectCircuit(CDrawing& drawing, const CNode&)
{
    const auto hasPipe = [](const DrawingObject& object) {
        return object.type == ObjectType::PipeArea && !isBlindArea(object);
    };
    const std::vector<DrawingObject*> picked = pickObjects(drawing, "Anzubindenden Kreis wählen"_tr, hasPipe, false);
    if (picked.empty())
        return nullptr;
    CadAnswer answer = answerNaming(*picked.front());
    answer->AddLeaf("ppWCS", "0,0,0");
    return answer;
}

CadAnswer drawFeedLine(CDrawing& drawing, const CNode& request)
{
    DrawingObject* last = drawing.find(request.GetStrLeafValue("elementId"), ObjectType::PipeArea);
    // The whole way is asked for before anything is drawn, so cancelling at any step leaves the
    // drawing as it was.
    const std::optional<Route> route =
        last ? pickRoute(drawing, *last, request.GetStrLeafValue("verteilerElementId")) : std::nullopt;
    if (!route)
        return nullptr;

    auto answer = std::make_unique<CNode>();
    answer->AddChild(answerNaming(*last));
    CNode& areas = answer->AddChild("IsoAreas");
    for (const Piece& piece : route->pieces) {
        DrawingObject& pipeArea = drawPiece(drawing, piece);
        // Links point towards the manifold: with circuit 1C, new pieces 30 and 31 and the end
        // 2F:3, 1C leads to 30, 30 to 31, and after the loop 31 to outlet 3 of 2F.
        connectPipeArea(*last, &pipeArea);
        describePiece(areas, pipeArea);
        last = &pipeArea;
    }
    if (route->outlet > 0)
        freeOutlet(drawing, *route);
    connectPipeArea(*last, route->end, route->outlet);
    // An open end adds no node; an end behind another circuit gets -1 because it has no outlet.
    if (route->end)
        answer->AddChild(answerNaming(*route->end)).AddLeaf("AnsNr", route->outlet > 0 ? route->outlet : -1);
    return answer;
}
