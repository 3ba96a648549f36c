/*
 * Gathers the inputs from two sources, files below the source tree and designs made in memory.
 * Folder searches go through filesBelow, whose sorting gives the seeds the same order on every
 * machine. projectSeeds works on the one open project, so each design has to be calculated and
 * written before the next one replaces it.
 */
#include "fuzz/readers/Seeds.h"

#include "koravel/ProjektDatei.h"
#include "module/support/VariedDesign.h"
#include "pendrix/Files.h"
#include "support/WebDesigns.h"

#include <QDirIterator>
#include <QJsonDocument>

namespace {

QStringList filesBelow(const CString& folder, const CString& pattern)
{
    QStringList paths;
    // QDirIterator promises no order, so the paths are sorted once all of them are found.
    for (QDirIterator files(sourcePath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << files.next();
    paths.sort();
    return paths;
}

QByteArrayList contentsBelow(const CString& folder, const CString& pattern)
{
    QByteArrayList contents;
    for (const CString& path : filesBelow(folder, pattern))
        contents << *readFile(path);
    return contents;
}

} // namespace

QByteArrayList webDesignSeeds()
{
    const QJsonObject edged = webRoom({{"border_area", 3}, {"connection_length", 8}, {"insulation_option", 1}});
    // The empty braces make desired_value a JSON null, not a missing member.
    const QJsonObject bath = webRoom({{"bathroom", true}, {"desired_value", {}}, {"leistung_per_m2", 60}});
    const QJsonObject variants[] = {
        {},
        {{"System_name", "NOPPE30"}, {"estrich", "ANHYDRITESTRICH"}, {"separate_border_zones", true}},
        {{"System_name", "DUENN20"}, {"pipe_name", "PERT12"}, {"verteiler", "PUMPE"}},
        {{"System_group", "TROCKEN"}, {"System_name", "TROCKEN30"}, {"pipe_name", "MV16x2"}},
        {{"verteiler", "AUTOMATIK"}, {"verteiler_per_flat", true}}};
    QByteArrayList seeds = contentsBelow("examples", "*.webpro");
    for (const QJsonObject& changes : variants) {
        QJsonObject design = webDesign({edged, bath});
        // Members named by the variant replace those of the design or are added. The first variant
        // is empty and leaves the design as it is.
        for (const CString& key : changes.keys())
            design[key] = changes[key];
        seeds << QJsonDocument(design).toJson(QJsonDocument::Compact);
    }
    return seeds;
}

QByteArrayList projectSeeds()
{
    void (*const designs[])() = {
        [] { addVariedDesign(); }, [] { addHeatedRoom(); },
        [] {
            const HeatedRoom heated = addHeatedRoom();
            chooseCabinetSet(heated.manifold, "PUMPE");
            switchOnCooling(heated.room, 200);
            addZone(heated.floor, heated.zone, {.kind = KreisTyp::Randzone, .area = 2});
        },
        [] { addZone(addSurface(addRoom("Büro"), RaumbauteilArt::Decke, moduleCeilingSystem()), addManifold()); }};
    QByteArrayList seeds = contentsBelow("examples", "*.solvanto");
    seeds << *readFile(sourcePath("tests/fixtures/alte-fussbodenheizung.solvanto"));
    for (const auto design : designs) {
        // Without a new project each design would be added to the one before it.
        newProjekt();
        design();
        // Calculated before writing, so that the seed is a project that has been through a
        // calculation.
        berechneProjekt();
        seeds << writeProjekt();
    }
    return seeds;
}

QByteArrayList catalogueSeeds()
{
    QByteArrayList seeds;
    // The name becomes the only key around the unparsed content: a file holding [] gives
    // {"MUSTER/artikel.json": []}.
    for (const CString& name : catalogueFiles())
        seeds << "{\"" + name.toUtf8() + "\": " + *readFile(sourcePath("data/Katalog/" + name)) + '}';
    return seeds;
}

QByteArrayList layoutSeeds()
{
    return contentsBelow("data", "*.prx");
}

QByteArrayList drawingSeeds()
{
    return contentsBelow("examples", "*.drawing");
}

QStringList catalogueFiles()
{
    return filesBelow("data/Katalog", "*.json").replaceInStrings(sourcePath("data/Katalog") + '/', "");
}

QByteArray compactJson(const json::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    // The byte array copies the text, because the buffer goes away on return.
    return {buffer.GetString(), static_cast<qsizetype>(buffer.GetSize())};
}
