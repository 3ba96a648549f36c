/*
 * Builds web designs as JSON, from a single room up to a block of flats, and writes them to files.
 * The frame with the system and its limits comes from webDesign, and generatedWebDesign only
 * exchanges the storeys in it. Every generated room passes through webRoom, so a member added to
 * the defaults there reaches the generated designs as well. All values follow from constants and
 * the index of the room, without any random numbers.
 */
#include "support/WebDesigns.h"

#include "pendrix/Files.h"
#include "pendrix/Format.h"

#include <QDir>
#include <QJsonDocument>

#include <iterator>

namespace {

struct RoomKind
{
    const char* name;
    double width;       // m
    double length;      // m
    double temperature; // °C
    double load;        // W/m²
    double covering;    // m²K/W
    double edgeZone;    // m²
};

// Also marks the bathrooms: generatedRoom compares the temperature of a kind with it. The exact
// comparison holds because the table uses this same constant.
constexpr double kBathTemperature = 24;
constexpr RoomKind kFlat[] = {
    {"Wohnen", 5.2, 6.0, 20, 48, 0.05, 4.0},       {"Essen", 3.6, 4.2, 20, 46, 0.05, 2.5},
    {"Küche", 3.0, 3.8, 20, 42, 0.02, 0},          {"Schlafen", 3.8, 4.4, 20, 38, 0.10, 0},
    {"Kind 1", 3.2, 4.0, 20, 42, 0.05, 0},         {"Kind 2", 3.1, 4.0, 20, 42, 0.05, 0},
    {"Arbeiten", 2.9, 3.6, 20, 44, 0.10, 0},       {"Diele", 2.0, 4.8, 20, 30, 0.02, 0},
    {"Bad", 2.6, 3.2, kBathTemperature, 58, 0, 0}, {"Dusche", 1.8, 2.4, kBathTemperature, 55, 0, 0},
};
// Follows the table: its ten kinds make 10 rooms a flat and 100 a storey. Another row would change
// the layout of every generated design.
constexpr int kRoomsPerFlat = std::size(kFlat);
constexpr int kRoomsPerStorey = 10 * kRoomsPerFlat;

QJsonObject generatedRoom(int index)
{
    const RoomKind& kind = kFlat[index % kRoomsPerFlat];
    const int flat = index / kRoomsPerFlat;
    const double length = kind.length + 0.1 * (flat % 7);
    const double area = kind.width * length;
    // The first 100 rooms form the lowest storey and get other conditions below their floor.
    const bool onGround = index < kRoomsPerStorey;
    // The member "height" takes the length of the floor plan, not the height of the room. The null
    // for "bathroom" makes webRoom leave that member out, so only bathrooms carry it.
    return webRoom({{"name", kind.name},
                    {"width", kind.width},
                    {"height", length},
                    {"total_area", area},
                    {"temperature", kind.temperature},
                    {"desired_value", qRound(area * (kind.load - flat % 5))},
                    {"bathroom", kind.temperature == kBathTemperature ? QJsonValue(true) : QJsonValue()},
                    {"insulation_case", onGround ? 4 : 0},
                    {"adjacent_temperature", onGround ? 10 : 20},
                    {"belag", kind.covering},
                    {"border_area", kind.edgeZone},
                    {"connection_length", 4 + index % kRoomsPerFlat}});
}

} // namespace

QJsonObject webDesign(const QJsonArray& rooms)
{
    const QJsonObject flat{{"name", "Wohnung"}, {"rooms", rooms}};
    const QJsonObject storey{{"name", "Erdgeschoss"}, {"flats", QJsonArray{flat}}};
    return {{"vendor", "MUSTER"},
            {"System_group", "NASS"},
            {"System_name", "TACKER45"},
            {"pipe_name", "PEX17x2"},
            {"druckverlust_max", 250},
            {"kreislaenge_max", 120},
            {"pipe_margin_min", 1},
            {"pipe_margin_max", 5},
            {"vorlauf_temperatur", 38},
            {"spreizung_min", 4},
            {"spreizung_max", 15},
            {"verteiler_per_flat", true},
            {"geschosse", QJsonArray{storey}}};
}

QJsonObject webRoom(const QJsonObject& changes)
{
    // The members are not derived from each other: a change of "width" alone leaves "total_area"
    // at 20.
    QJsonObject room{{"name", "Wohnen"},     {"width", 4},        {"height", 5},
                     {"total_area", 20},     {"temperature", 20}, {"desired_value", 900},
                     {"insulation_case", 0}, {"belag", 0.05},     {"adjacent_temperature", 20}};
    // Inserting an undefined value removes the member from a QJsonObject, whereas a JSON null
    // would be stored as a member.
    for (auto change = changes.begin(); change != changes.end(); ++change)
        room.insert(change.key(), change->isNull() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(*change));
    return room;
}

QJsonObject generatedWebDesign(int roomCount)
{
    QJsonArray storeys;
    // All three loops advance the same index. The inner ones test only after adding a room, so no
    // flat or storey is empty: 123 rooms give one storey of ten flats and a second one with flats
    // of 10, 10 and 3 rooms. A count of 0 gives no storey at all.
    for (int index = 0; index < roomCount;) {
        QJsonArray flats;
        do {
            QJsonArray rooms;
            do
                rooms.append(generatedRoom(index++));
            while (index < roomCount && index % kRoomsPerFlat != 0);
            // The list of flats is new for each storey, so their numbers start at 1 again.
            flats.append(QJsonObject{{"name", Format("Wohnung %d", flats.size() + 1)}, {"rooms", rooms}});
        } while (index < roomCount && index % kRoomsPerStorey != 0);
        storeys.append(QJsonObject{{"name", Format("Ebene %d", storeys.size() + 1)}, {"flats", flats}});
    }
    QJsonObject design = webDesign();
    design["geschosse"] = storeys;
    return design;
}

CString writeWebDesign(const QJsonObject& design, const CString& folder, const CString& name)
{
    const CString path = QDir(folder).filePath(name);
    writeFileAtomically(path, QJsonDocument(design).toJson(QJsonDocument::Compact));
    return path;
}
