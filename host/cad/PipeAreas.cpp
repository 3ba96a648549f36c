/*
 * Keeps the links between pipe areas and what they belong to, and works out how much pipe each one
 * holds. Links are handles stored in the pipe area itself, so finding what lies in or behind an
 * object means searching the whole drawing. The length follows from area and spacing and is split
 * into two runs, pipeLen1 and pipeLen2. Whoever changes the spacing must call followSpacing with
 * the former value, or the lengths no longer fit.
 */
#include "cad/PipeAreas.h"

#include "pendrix/UnitFactors.h"

#include <algorithm>

namespace {

std::vector<DrawingObject*> pipeAreasNaming(const CDrawing& drawing, const QString& value, const DrawingObject& named)
{
    std::vector<DrawingObject*> found;
    for (const DrawingObject& object : drawing.objects()) {
        // The objects are const in this loop; looking the handle up again gives the pointer
        // through which callers may change them.
        if (object.type == ObjectType::PipeArea && object.text(value) == named.handle)
            found.push_back(drawing.find(object.handle));
    }
    return found;
}

} // namespace

std::vector<DrawingObject*> pipeAreasIn(const CDrawing& drawing, const DrawingObject& layingArea)
{
    return pipeAreasNaming(drawing, "isoAreaId", layingArea);
}

std::vector<DrawingObject*> pipeAreasBehind(const CDrawing& drawing, const DrawingObject& source)
{
    return pipeAreasNaming(drawing, "conElementId", source);
}

void connectPipeArea(DrawingObject& pipeArea, const DrawingObject* source, int outlet)
{
    // Both values go first, so the outlet number of a former source cannot stay behind on a new
    // one.
    pipeArea.values.remove("conElementId");
    pipeArea.values.remove("conAnsNr");
    if (source)
        pipeArea.values["conElementId"] = source->handle;
    if (source && outlet > 0)
        pipeArea.values["conAnsNr"] = outlet;
}

bool isFeedLine(const DrawingObject& pipeArea)
{
    return pipeArea.text("zoneType").startsWith(u'Z');
}

bool isBlindArea(const DrawingObject& pipeArea)
{
    return pipeArea.text("zoneType") == u"BF";
}

void layPipe(DrawingObject& pipeArea, double area)
{
    const double spacing = isBlindArea(pipeArea) ? 0 : pipeArea.number("pipeSpacing");
    // Area over spacing: 10 m² at 200 mm take 50 m. A blind area or a missing spacing gets no
    // pipe, which also avoids dividing by 0.
    const double length = spacing > 0 ? area * kMmProM / spacing : 0;
    // The shorter run only passes through, and so keeps its length.
    const double flow = pipeArea.number("pipeLen1");
    const double back = pipeArea.number("pipeLen2");
    // With runs of 3 and 47 m, growing to 60 m gives 3 and 57; runs of 40 and 10 m become 50 and
    // 10. A pipe area without pipe so far gets all of it in pipeLen1, and a feed line is split in
    // half.
    const double passing = isFeedLine(pipeArea) ? length / 2 : std::min({flow, back, length / 2});
    const double returning = back > flow ? length - passing : passing;
    pipeArea.values["area"] = area;
    pipeArea.values["pipeLen1"] = length - returning;
    pipeArea.values["pipeLen2"] = returning;
}

void followSpacing(DrawingObject& pipeArea, double formerSpacing)
{
    if (pipeArea.number("pipeSpacing") != formerSpacing && !isFeedLine(pipeArea))
        layPipe(pipeArea, pipeArea.number("area"));
}

QString currentSystemKey(const DrawingObject& pipeArea)
{
    QStringList values = pipeArea.text("systemKey").split(u':');
    // Pads a short key up to the spacing but never cuts a longer one. "A:B" with a spacing of 150
    // and no pattern becomes "A:B:::::150".
    values.resize(std::max<qsizetype>(values.size(), kSpacingInSystemKey));
    for (const auto& [position, name] :
         {std::pair(kPatternInSystemKey, "pipeLayout"), std::pair(kSpacingInSystemKey, "pipeSpacing")}) {
        // A value that the pipe area lacks leaves the entry of its key as it was.
        if (pipeArea.values.contains(name))
            values[position - 1] = pipeArea.text(name);
    }
    return values.join(u':');
}
