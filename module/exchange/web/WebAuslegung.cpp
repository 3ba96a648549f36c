/*
 * Reads a web design from a JSON file into plain structures. The file is loaded, parsed and
 * checked for an object at its root; then one reader per level descends from the design through
 * storeys and flats to the rooms. Each reader gets a Felder view of its JSON object and returns a
 * filled structure. The views only refer to the parsed document, so it has to live until the whole
 * design is built.
 */
#include "exchange/web/WebAuslegung.h"

#include "frame/Numeric.h"
#include "model/buildup/DaemmungTabelle.h"
#include "pendrix/Files.h"
#include "pendrix/Json.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

// The specific load of a web design holds for a room of 20 °C; it falls to nothing at 14 °C.
constexpr double kLastfreieTemperatur = 14.0;
// The difference between the reference room of 20 °C and the load-free 14 °C.
constexpr double kBezugsDifferenz = 6.0;

/// The members of one JSON object, by the type they are expected to have.
struct Felder
{
    // A reference and no copy, so a view must not outlive the document it was made from.
    const json::Value& objekt;

    CString text(const char* name) const { return json::text(json::member(objekt, name)); }
    double zahl(const char* name) const { return json::number(json::member(objekt, name)); }
    int ganzzahl(const char* name) const { return json::integer(json::member(objekt, name)); }
    bool wahr(const char* name) const { return json::boolean(json::member(objekt, name)); }
    bool hat(const char* name) const { return !json::member(objekt, name).IsNull(); }

    template <typename T>
    std::vector<T> liste(const char* name, T (*lies)(Felder)) const
    {
        // Entries that are not objects are skipped, so the result can be shorter than the array in
        // the file.
        std::vector<T> ergebnis;
        for (const json::Value& eintrag : json::items(json::member(objekt, name))) {
            if (eintrag.IsObject())
                ergebnis.push_back(lies({eintrag}));
        }
        return ergebnis;
    }
};

/// The file counts the insulation cases from 0; a floor of any other case borders on outside air.
int daemmTyp(int fall)
{
    // The range is checked before the access, so -1 or a number past the end of the table gives
    // Aussenluft; 0 gives the first case.
    return fall >= 0 && fall < std::ssize(DaemmFall::Alle) ? DaemmFall::Alle[fall] : DaemmFall::Aussenluft;
}

double last(Felder raum)
{
    // A load given in the file takes precedence over the calculated one, even when it is 0.
    if (raum.hat("desired_value"))
        return raum.zahl("desired_value");
    // With 50 W/m² and 20 m², a room of 20 °C gets 50 * 6 / 6 * 20 = 1000 W, and one of 23 °C gets
    // 50 * 9 / 6 * 20 = 1500 W.
    const double uebertemperatur = raum.zahl("temperature") - kLastfreieTemperatur;
    return finiteOrZero(raum.zahl("leistung_per_m2") * uebertemperatur / kBezugsDifferenz * raum.zahl("total_area"));
}

WebRaum liesRaum(Felder raum)
{
    // Designated initializers must follow the order of the members in WebRaum, so a new member
    // needs the same place in both. Negative insulation options and border areas are raised to 0.
    return {
        .name = raum.text("name"),
        .breite = raum.zahl("width"),
        .laenge = raum.zahl("height"),
        .flaeche = raum.zahl("total_area"),
        .temperatur = raum.zahl("temperature"),
        .last = last(raum),
        .bad = raum.hat("bathroom"),
        .daemmTyp = daemmTyp(raum.ganzzahl("insulation_case")),
        .daemmOption = std::max(raum.ganzzahl("insulation_option"), 0),
        .temperaturGegenseite = raum.zahl("adjacent_temperature"),
        .belagWiderstand = raum.zahl("belag"),
        .randzonenFlaeche = std::max(raum.zahl("border_area"), 0.0),
        .anbindeLaenge = raum.zahl("connection_length"),
    };
}

WebWohnung liesWohnung(Felder wohnung)
{
    return {wohnung.text("name"), wohnung.liste("rooms", liesRaum)};
}

WebGeschoss liesGeschoss(Felder geschoss)
{
    return {geschoss.text("name"), geschoss.liste("flats", liesWohnung)};
}

WebAuslegung liesAuslegung(Felder datei)
{
    // A manifold per storey and one per flat both end in the same flag, so the result no longer
    // tells which of them was chosen.
    return {
        .hersteller = datei.text("vendor"),
        .systemGruppe = datei.text("System_group"),
        .system = datei.text("System_name"),
        .rohr = datei.text("pipe_name"),
        .maxDruckverlust = datei.ganzzahl("druckverlust_max"),
        .maxKreislaenge = datei.ganzzahl("kreislaenge_max"),
        .erstesRaster = datei.ganzzahl("pipe_margin_min"),
        .letztesRaster = datei.ganzzahl("pipe_margin_max"),
        .estrich = datei.text("estrich"),
        .estrichZusatzmittel = datei.text("estrich_zusatzmittel"),
        .regelung = datei.text("regelung"),
        .verteiler = datei.text("verteiler"),
        .vorlaufTemperatur = datei.zahl("vorlauf_temperatur"),
        .minSpreizung = datei.zahl("spreizung_min"),
        .maxSpreizung = datei.zahl("spreizung_max"),
        .verteilerJeBereich = datei.wahr("verteiler_per_floor") || datei.wahr("verteiler_per_flat"),
        .eigeneRandzonen = datei.wahr("separate_border_zones"),
        .geschosse = datei.liste("geschosse", liesGeschoss),
    };
}

} // namespace

std::optional<WebAuslegung> leseWebAuslegung(const CString& pfad, CString& fehler)
{
    CString text;
    if (!tavStrUtil::readStringBufferFromFile(text, pfad)) {
        fehler = fileExists(pfad) ? "die Datei lässt sich nicht öffnen"_tr : "die Datei gibt es nicht"_tr;
        return {};
    }
    json::Document dokument;
    // The parser gets `fehler` itself, so the reason for invalid JSON comes from there.
    if (!json::parse(text.toUtf8(), dokument, fehler))
        return {};
    // Valid JSON can also be an array or a single value, in which the readers would find no
    // members.
    if (!dokument.IsObject()) {
        fehler = "die Datei enthält keine Webauslegung"_tr;
        return {};
    }
    return liesAuslegung({dokument});
}
