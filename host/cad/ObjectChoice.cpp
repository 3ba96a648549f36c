/*
 * Turns the objects of the drawing into rows of a list, lets the user choose, and maps the chosen
 * key back to an object or a number. The cells of a row are joined by tabs in the order of the
 * column titles. Objects are keyed by their handle and looked up again after the choice, while
 * measures need a longer key because one object can offer several. Cancelling gives an empty
 * result throughout, and pickRoom wraps its pointer in an optional to tell that from a place
 * outside all rooms.
 */
#include "cad/ObjectChoice.h"

#include "framework/DlgInput.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <span>

namespace {

// The name is both the key into an object's values and the second part of the choice's key. The
// text is translated before it is used as a format, so a translation must keep its one
// floating-point placeholder.
struct Measure
{
    const char* name;
    const char* text;
};

constexpr Measure kLengths[] = {
    {"length", "Länge %.2f m"},         {"width", "Breite %.2f m"},          {"perimeter", "Umfang %.2f m"},
    {"pipeLen1", "Vorlaufrohr %.2f m"}, {"pipeLen2", "Rücklaufrohr %.2f m"},
};
constexpr Measure kAreas[] = {{"area", "Fläche %.2f m²"}};

QString typeName(const QString& type)
{
    static const QHash<QString, const char*> names = {
        {ObjectType::Room, "Raum"},
        {ObjectType::Manifold, "Verteiler"},
        {ObjectType::LayingArea, "Verlegefläche"},
        {ObjectType::PipeArea, "Kreisfläche"},
        {ObjectType::Label, "Beschriftung"},
        {ObjectType::Block, "Block"},
    };
    // The table holds untranslated text and is built once; translation happens on each call. A
    // type that is not listed is shown as it is.
    return names.contains(type) ? TranslateText(names.value(type)) : type;
}

QString joined(QStringList parts)
{
    // Empty parts are dropped so that a missing storey or room leaves no stray comma.
    parts.removeAll(QString());
    return parts.join(", ");
}

QString roomText(const DrawingObject* room)
{
    // Trimming removes the blank that remains when either the number or the name is missing, so
    // "12 " becomes "12".
    return room ? (room->text("roomNumber") + ' ' + room->text("roomName")).trimmed() : QString();
}

QString roomTextOfArea(const CDrawing& drawing, const DrawingObject* area)
{
    // Null is passed on at both steps. A pipe area whose laying area cannot be found just loses
    // the room from its description.
    return area ? roomText(drawing.find(area->text("roomId"))) : QString();
}

QString description(const CDrawing& drawing, const DrawingObject& object)
{
    const QString area = Format("%.2f m²", object.number("area"));
    if (object.type == ObjectType::Room)
        return joined({roomText(&object), object.text("floorName")});
    if (object.type == ObjectType::Manifold)
        return joined({object.parameter("TAV_BA_NAME"), object.text("floorName")});
    if (object.type == ObjectType::LayingArea)
        return joined({roomTextOfArea(drawing, &object), area});
    if (object.type == ObjectType::PipeArea)
        return joined({roomTextOfArea(drawing, drawing.find(object.text("isoAreaId"))), object.text("zoneType"), area});
    if (object.type == ObjectType::Label)
        return joined({object.line("RAUM_KREIS_NR"), object.line("TAV_BA_NAME")});
    return object.text("file");
}

// Offers one row for each positive measure of each object, so a single object may appear several
// times.
std::optional<double> pickMeasure(const CDrawing& drawing, const QString& prompt, std::span<const Measure> measures)
{
    Choice choice;
    choice.caption = prompt;
    choice.columns = objectColumnTitles() << "Maß"_tr;
    QHash<QString, double> values;
    for (const DrawingObject& object : drawing.objects()) {
        for (const Measure& measure : measures) {
            const double value = object.number(measure.name);
            // Written as a negation so that NaN is skipped too, which a test for value <= 0 would
            // let through.
            if (!(value > 0))
                continue;
            const QString key = object.handle + ':' + measure.name;
            const QStringList columns = objectColumns(drawing, object) << Format(TranslateText(measure.text), value);
            choice.items.push_back({key, columns.join('\t'), {}});
            // Keeps the full value beside the rounded text: a row showing 12.35 m may return
            // 12.3456.
            values.insert(key, value);
        }
    }
    const QString key = user().choose(choice).value(0);
    // The key of a cancelled choice is not in the table, which gives the empty optional.
    return values.contains(key) ? std::optional(values.value(key)) : std::nullopt;
}

} // namespace

QStringList objectColumnTitles()
{
    return {"Handle"_tr, "Objekt"_tr, "Beschreibung"_tr};
}

QStringList objectColumns(const CDrawing& drawing, const DrawingObject& object)
{
    return {object.handle, typeName(object.type), description(drawing, object)};
}

ChoiceItem choiceItem(const CDrawing& drawing, const DrawingObject& object)
{
    return {object.handle, objectColumns(drawing, object).join('\t'), {}};
}

// The list is shown even if no object passes the filter. The result follows the order in which the
// choice returns its handles, and handles that the drawing does not know are skipped.
std::vector<DrawingObject*> pickObjects(const CDrawing& drawing, const QString& prompt, const ObjectFilter& filter,
                                        bool multiple)
{
    Choice choice;
    choice.caption = prompt.trimmed();
    choice.columns = objectColumnTitles();
    choice.multiple = multiple;
    for (const DrawingObject& object : drawing.objects()) {
        if (filter(object))
            choice.items.push_back(choiceItem(drawing, object));
    }

    std::vector<DrawingObject*> picked;
    for (const QString& handle : user().choose(choice)) {
        if (DrawingObject* object = drawing.find(handle))
            picked.push_back(object);
    }
    return picked;
}

DrawingObject* pickObject(const CDrawing& drawing, const QString& prompt, const QStringList& types)
{
    const auto ofType = [&](const DrawingObject& object) { return types.contains(object.type); };
    const std::vector<DrawingObject*> picked = pickObjects(drawing, prompt, ofType, false);
    return picked.empty() ? nullptr : picked.front();
}

std::optional<const DrawingObject*> pickRoom(const CDrawing& drawing, const QString& prompt,
                                             const DrawingObject* suggested)
{
    // Its bar keeps it apart from every handle.
    static const QString kOutside = "|outside";

    // With no suggestion the place outside all rooms is preselected, so confirming at once gives a
    // null room and not a cancellation.
    Choice choice{prompt, {}, {suggested ? suggested->handle : kOutside}, false, objectColumnTitles()};
    for (const DrawingObject& object : drawing.objects()) {
        if (object.type == ObjectType::Room)
            choice.items.push_back(choiceItem(drawing, object));
    }
    // The two tabs leave the handle and kind columns blank and put the text under the description.
    choice.items.push_back({kOutside, "\t\t" + "außerhalb der Räume"_tr, {}});
    const QString key = user().choose(choice).value(0);
    if (key.isEmpty())
        return std::nullopt;
    // The key for outside matches no handle, so find gives null, and the optional around it still
    // counts as an answer.
    return drawing.find(key);
}

std::optional<double> askForLength(const QString& caption)
{
    constexpr int kLongest = 1000;

    CDlgInput input("Länge:"_tr, caption, "m");
    while (input.DoModal() == IDOK) {
        // Text that is no number becomes 0 and fails the same check as a length of 0. The dialog
        // then comes back after the warning, until the length fits or the user cancels; exactly
        // 1000 is accepted.
        if (const double length = parseNumber(input.text()).value_or(0); length > 0 && length <= kLongest)
            return length;
        showMessage(Format("Bitte geben Sie eine Länge über 0 und bis %d m ein."_tr, kLongest), MessageKind::Warning);
    }
    return std::nullopt;
}

std::optional<double> pickLength(const CDrawing& drawing)
{
    return pickMeasure(drawing, "Länge abgreifen"_tr, kLengths);
}

std::optional<double> pickArea(const CDrawing& drawing)
{
    return pickMeasure(drawing, "Fläche abgreifen"_tr, kAreas);
}
