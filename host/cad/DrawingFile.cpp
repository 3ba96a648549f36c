/*
 * Turns a drawing into JSON and back. Reading and writing mirror each other, so a change on one
 * side needs the same change on the other. The values of an object lie next to its handle and
 * type, while parameters, extended data and lines are nested objects; this difference is how the
 * reader tells them apart. Reading stops at the first object whose handle the drawing refuses, and
 * no partial drawing is returned.
 */
#include "cad/DrawingFile.h"

#include "pendrix/Format.h"
#include "pendrix/Json.h"
#include "pendrix/Translation.h"

namespace {

constexpr int kFormat = 1;
/// A value is a text, a number, a list of them, or a list of such lists.
constexpr int kListDepth = 2;

QVariant readValue(const json::Value& value, int depth = 0)
{
    // Tried before the general number so that 100 stays an int in the variant and is written back
    // as one, while 0.5 becomes a double.
    if (value.IsInt())
        return value.GetInt();
    if (value.IsNumber())
        return value.GetDouble();
    // The depth counts the lists around the value: in [[1, 2], [3]] the inner lists are read at
    // depth 1 and the numbers at depth 2. A list at depth 2 is passed to json::text instead of
    // being opened.
    if (!value.IsArray() || depth == kListDepth)
        return json::text(value);
    QVariantList list;
    for (const json::Value& item : json::items(value))
        list.append(readValue(item, depth + 1));
    return list;
}

void readParameters(const json::Value& source, DrawingObject& object)
{
    for (const auto& member : source.GetObject()) {
        const auto fields = json::items(member.value);
        // A pair is text and identifier; anything else is taken as the text alone.
        if (fields.size() == 2)
            object.parameters.push_back({json::text(member.name), json::text(fields[0]), json::text(fields[1])});
        else
            object.parameters.push_back({json::text(member.name), json::text(member.value), {}});
    }
}

void readExtendedData(const json::Value& source, DrawingObject& object)
{
    for (const auto& application : source.GetObject()) {
        // Creates the list even when it gets no entries, so the application's name survives;
        // entries that are not pairs of code and text are skipped.
        CadListe& data = object.extendedData[json::text(application.name)];
        for (const json::Value& entry : json::items(application.value)) {
            if (const auto fields = json::items(entry); fields.size() == 2)
                data.push_back({json::integer(fields[0]), json::text(fields[1])});
        }
    }
}

void readLines(const json::Value& source, DrawingObject& object)
{
    for (const auto& line : source.GetObject())
        object.lines << json::text(line.name) << json::text(line.value);
}

void readMembers(const json::Value& source, DrawingObject& object)
{
    for (const auto& member : source.GetObject()) {
        const QString name = json::text(member.name);
        // Members that are no objects are values, except the two that readDrawing has already
        // passed to add(). An object under a name other than the three below is ignored.
        if (!member.value.IsObject()) {
            if (name != u"handle" && name != u"type")
                object.values.insert(name, readValue(member.value));
        } else if (name == u"parameters") {
            readParameters(member.value, object);
        } else if (name == u"extendedData") {
            readExtendedData(member.value, object);
        } else if (name == u"lines") {
            readLines(member.value, object);
        }
    }
}

void writeValue(json::Writer& out, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
        out.Int(value.toInt());
        break;
    case QMetaType::Double:
        out.number(value.toDouble());
        break;
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        out.StartArray();
        for (const QVariant& item : value.toList())
            writeValue(out, item);
        out.EndArray();
        break;
    default:
        out.text(value.toString());
    }
}

void writeParameters(json::Writer& out, const std::vector<DrawingParameter>& parameters)
{
    out.Key("parameters");
    out.StartObject();
    for (const DrawingParameter& parameter : parameters) {
        out.key(parameter.name);
        // Mirrors readParameters: a pair only when there is an identifier to keep.
        if (parameter.identifier.isEmpty())
            out.text(parameter.text);
        else
            writeValue(out, QVariantList{parameter.text, parameter.identifier});
    }
    out.EndObject();
}

void writeExtendedData(json::Writer& out, const std::map<QString, CadListe>& extendedData)
{
    out.Key("extendedData");
    out.StartObject();
    for (const auto& [application, data] : extendedData) {
        out.key(application);
        out.StartArray();
        for (const CadDatum& entry : data) {
            out.StartArray();
            out.Int(entry.code);
            out.text(entry.text);
            out.EndArray();
        }
        out.EndArray();
    }
    out.EndObject();
}

void writeLines(json::Writer& out, const QStringList& lines)
{
    out.Key("lines");
    out.StartObject();
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        out.key(lines[i]);
        out.text(lines[i + 1]);
    }
    out.EndObject();
}

void writeObject(json::Writer& out, const DrawingObject& object)
{
    out.StartObject();
    out.Key("handle");
    out.text(object.handle);
    out.Key("type");
    out.text(object.type);
    for (const auto [name, value] : object.values.asKeyValueRange()) {
        out.key(name);
        writeValue(out, value);
    }
    if (!object.parameters.empty())
        writeParameters(out, object.parameters);
    if (!object.extendedData.empty())
        writeExtendedData(out, object.extendedData);
    if (!object.lines.empty())
        writeLines(out, object.lines);
    out.EndObject();
}

} // namespace

std::optional<CDrawing> readDrawing(const QByteArray& bytes, QString& error)
{
    json::Document document;
    if (!json::parse(bytes, document, error))
        return std::nullopt;
    const int format = json::integer(json::member(document, "drawingFormat"));
    const json::Value& objects = json::member(document, "objects");
    if (format != kFormat || !objects.IsArray()) {
        // Only a higher number counts as newer. A lower one, or format 1 without a list of
        // objects, is reported as no drawing.
        error = format > kFormat ? "Die Datei hat ein neueres Format."_tr : "Die Datei ist keine Zeichnung."_tr;
        return std::nullopt;
    }

    CDrawing drawing;
    // The stored counter also covers handles of objects erased before saving: with 40 stored and
    // "1F" (31) as the highest handle, counting goes on at 40. The objects added below can only
    // raise it.
    drawing.reserveHandlesBelow(json::integer(json::member(document, "nextHandle")));
    for (const json::Value& source : json::items(objects)) {
        const QString handle = json::text(json::member(source, "handle"));
        DrawingObject* object = drawing.add(json::text(json::member(source, "type")), handle);
        if (!object) {
            // The refused object is not in the list yet, so after two good ones the message names
            // the third.
            error = Format("Das Handle \"%s\" des %d. Objekts ist ungültig oder schon vergeben."_tr, handle,
                           drawing.objects().size() + 1);
            return std::nullopt;
        }
        readMembers(source, *object);
    }
    return drawing;
}

QByteArray writeDrawing(const CDrawing& drawing)
{
    json::Writer out;
    out.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    out.StartObject();
    out.Key("drawingFormat");
    out.Int(kFormat);
    out.Key("nextHandle");
    out.Int(drawing.nextHandle());
    out.Key("objects");
    out.StartArray();
    for (const DrawingObject& object : drawing.objects())
        writeObject(out, object);
    out.EndArray();
    out.EndObject();
    return out.bytes();
}
