/*
 * Fills a sheet that shows cooling and heating side by side for rooms with concrete core
 * activation. buildLeistungsblatt passes the rooms in tree order to addRaum, which picks one zone
 * to stand for the room, works out a Betrieb for each active case and adds one node to the sheet.
 * The zone leads to its surface, whose zones are summed up together, and to its connection, from
 * which the water temperatures come. The tables kTemperaturen and kErgebnisse then name the values
 * to print.
 */
#include "printing/Generatoren.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Waermeabgabe.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "frame/SolvantoApp.h"
#include "koravel/SchichtGrafik.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "pendrix/Translation.h"
#include "printing/Druckliste.h"

#include <QImage>

#include <limits>
#include <map>
#include <optional>
#include <set>

namespace {

/// One side of the activated slab.
struct Seite
{
    double waermestromdichte = std::numeric_limits<double>::quiet_NaN(); ///< W/m²
    double temperatur = std::numeric_limits<double>::quiet_NaN();        ///< °C
};

/// What the sheet says of one case. Whatever is related to an area is no number without one.
struct Betrieb
{
    double vorlauf = 0;   ///< °C
    double ruecklauf = 0; ///< °C
    double raum = 0;      ///< °C
    Seite oben;
    Seite unten;
    double massenstrom = std::numeric_limits<double>::quiet_NaN(); ///< kg/(m²h)
};

struct BetriebsWert
{
    // Without the suffix for the case: VL is written as VL_K for cooling and VL_H for heating.
    const char* key;
    const char* format;
    double (*wert)(const Betrieb&);
};

constexpr BetriebsWert kTemperaturen[] = {
    {"VL", "@Temperatur@%.1f °C", [](const Betrieb& b) { return b.vorlauf; }},
    {"RL", "@Temperatur@%.1f °C", [](const Betrieb& b) { return b.ruecklauf; }},
    {"RAUMT", "@Temperatur@%.1f °C", [](const Betrieb& b) { return b.raum; }},
};

constexpr BetriebsWert kErgebnisse[] = {
    {"PHI_OBEN", "%.1f W/m²", [](const Betrieb& b) { return b.oben.waermestromdichte; }},
    {"PHI_UNTEN", "%.1f W/m²", [](const Betrieb& b) { return b.unten.waermestromdichte; }},
    {"T_OBEN", "%.1f °C", [](const Betrieb& b) { return b.oben.temperatur; }},
    {"T_UNTEN", "%.1f °C", [](const Betrieb& b) { return b.unten.temperatur; }},
    {"PHI_SUM", "%.1f W/m²", [](const Betrieb& b) { return b.oben.waermestromdichte + b.unten.waermestromdichte; }},
    {"MSTROM", "%.1f kg/m²h", [](const Betrieb& b) { return b.massenstrom; }},
};

bool istBetonkern(const CKreisZone* zone)
{
    const CBauteilElementFHK* bauteil = zone->getBauteilElement();
    return bauteil && bauteil->systemTyp == SystemTyp::E;
}

bool hatBetonkern(const CProElement& raum)
{
    return (istFallAktiv(&raum, false) || istFallAktiv(&raum, true)) &&
           std::ranges::any_of(raum.descendants<CKreisZone>(ElementTyp::KreisZone), istBetonkern);
}

/// The zone whose surface the room's sheet describes, or null.
const CKreisZone* findeZone(const Raum& raum)
{
    // The first match in tree order stands for the room. berechneBetrieb and addRaum use its
    // connection and its build-up without a null check, so both conditions must stay here.
    for (const CKreisZone* zone : raum.descendants<CKreisZone>(ElementTyp::KreisZone)) {
        if (zone->istHeizzone() && istBetonkern(zone) && anschlussVon(*zone))
            return zone;
    }
    return nullptr;
}

/// The sums over all zones of a surface.
struct FlaechenSummen
{
    double flaeche = 0;        ///< m², covered by pipe
    double leistungInnen = 0;  ///< W
    double leistungAussen = 0; ///< W
    double massenstrom = 0;    ///< kg/h
};

FlaechenSummen summiere(const CElexFKHRaumbauteil& daten, bool kuehlfall)
{
    FlaechenSummen summen;
    std::set<const CKreisEingang*> kreise;
    for (const CKreisZone* zone : daten.getZonen()) {
        // A zone of 20 m² with a factor of 0.5 counts as 10 m², while its output is taken as it
        // is.
        summen.flaeche += zone->flaeche * zone->flaechenFaktor;
        summen.leistungInnen += zone->getGerundeteLeistung(kuehlfall);
        summen.leistungAussen += zone->getGerundeteLeistung2(kuehlfall);
        // One circuit can run through several zones of the surface. The set lets its mass flow in
        // once: with two zones on a circuit of 120 kg/h the sum is 120, not 240.
        if (const CKreisEingang* kreis = zone->getKreisEingang(); kreis && kreise.insert(kreis).second)
            summen.massenstrom += kreis->getFallDaten(kuehlfall).massenstrom;
    }
    return summen;
}

/// Nothing while the case is off for the project or the room.
std::optional<Betrieb> berechneBetrieb(const Raum& raum, const CKreisZone& zone, bool kuehlfall)
{
    if (!theApp.isFallAktiv(kuehlfall) || !istFallAktiv(&raum, kuehlfall))
        return std::nullopt;

    // The temperatures are taken where aeussererKreis ends its climb, which need not be the
    // connection next to the zone. findeZone has made sure that there is one.
    const sAnschlussFallDaten& wasser = aeussererKreis(anschlussVon(zone))->getFallDaten(kuehlfall);
    Betrieb betrieb{wasser.vorlaufTemperatur,
                    ruecklaufTemperatur(wasser.vorlaufTemperatur, wasser.spreizung, kuehlfall),
                    raum.getTemperatur(kuehlfall).getValue()};

    const CElexFKHRaumbauteil& daten = *zone.getRaumbauteilDaten();
    const FlaechenSummen summen = summiere(daten, kuehlfall);
    // The negated test also catches an area that is not a number. The temperatures are known by
    // now and still print; the rest keeps its initial value.
    if (!(summen.flaeche > 0))
        return betrieb;

    // 1500 W over 30 m² are 50 W/m². The air temperature must belong to the same side as the
    // output: the room's, or the one behind the surface.
    const auto seite = [&](bool raumseite, int art) {
        const double q = (raumseite ? summen.leistungInnen : summen.leistungAussen) / summen.flaeche;
        const double luft = raumseite ? betrieb.raum : daten.getTemperaturGegenseite(kuehlfall);
        return Seite{q, berechneOberflaechentemperatur(q, luft, art, kuehlfall)};
    };
    // For a ceiling the room lies below the slab, so the underside gives off leistungInnen; for
    // any other surface the top does. The kind passed on follows the face itself: the top is
    // treated as a floor and the underside as a ceiling, whatever the surface is to the room.
    const bool raumLiegtUnten = RaumbauteilArt::istDecke(daten.getArt());
    betrieb.oben = seite(!raumLiegtUnten, RaumbauteilArt::Fussboden);
    betrieb.unten = seite(raumLiegtUnten, RaumbauteilArt::Decke);
    betrieb.massenstrom = summen.massenstrom / summen.flaeche;
    return betrieb;
}

CString bauteilText(int art)
{
    if (art == RaumbauteilArt::Fussboden)
        return "Bodenplatte"_tr;
    return RaumbauteilArt::istDecke(art) ? "Decke"_tr : "Wand"_tr;
}

class Leistungsblatt
{
public:
    void addRaum(CDataTree& blatt, const Raum& raum)
    {
        const CKreisZone* zone = raum.druckMarke ? findeZone(raum) : nullptr;
        if (!zone)
            return;
        const std::optional<Betrieb> kuehlen = berechneBetrieb(raum, *zone, true);
        const std::optional<Betrieb> heizen = berechneBetrieb(raum, *zone, false);
        // Both cases are worked out before the node is added, so a room without either leaves no
        // empty entry.
        if (!kuehlen && !heizen)
            return;

        CDataTree& knoten = blatt.AddChild();
        // A case that is off writes no key at all, unlike a value that is not a number, whose key
        // is written.
        const auto addWerte = [&](std::span<const BetriebsWert> werte) {
            for (const BetriebsWert& wert : werte) {
                if (kuehlen)
                    knoten.AddValue(wert.key + std::string("_K"), wert.wert(*kuehlen), TranslateText(wert.format));
                if (heizen)
                    knoten.AddValue(wert.key + std::string("_H"), wert.wert(*heizen), TranslateText(wert.format));
            }
        };
        const CProElement* geschoss = raum.getParentOfType(ElementTyp::Geschoss);
        const CElexFKHRaumbauteil& daten = *zone->getRaumbauteilDaten();
        const CBauteilElementFHK& bauteil = *zone->getBauteilElement();

        knoten.AddValue("GESCHOSSRAUMNAME",
                        Format("%s / %s", geschoss ? geschoss->getTypName() : CString(), raum.getTypName()));
        knoten.AddValue("BAUTEIL", bauteilText(daten.getArt()));
        knoten.AddValue("BETRIEB_K", kuehlen ? "Ja"_tr : "Nein"_tr);
        knoten.AddValue("BETRIEB_H", heizen ? "Ja"_tr : "Nein"_tr);
        addWerte(kTemperaturen);
        knoten.AddValue("VERLEGEABSTAND", verlegeabstandText(*zone));
        if (const CMatTable* rohre = bauteil.getTabelle("Rohrdaten"))
            knoten.AddValue("ROHRTYP", matRow(rohre, bauteil.rohr.record).text(RohrSpalte::Name).value_or(""));
        addWerte(kErgebnisse);
        bauteil.addPrintZeilen(knoten, daten.daemmFall, daten.daemmOption);
        knoten.AddValue("GRAFIK", bild(bauteil, daten.daemmFall, daten.daemmOption));
    }

private:
    /// Many rooms share one build-up, whose picture is drawn once.
    const CString& bild(const CBauteilElementFHK& bauteil, int daemmFall, int daemmOption)
    {
        // The lookup creates an empty text for a new key, and empty means not drawn yet. The
        // insulation values belong to the key because the picture is drawn from them too.
        CString& text = m_bilder[{bauteil.getId(), daemmFall, daemmOption}];
        if (text.isEmpty())
            text = bitmapToText(bauteil.getPrintBild(daemmFall, daemmOption));
        return text;
    }

    // Lives for one print call only, so a build-up edited in between is drawn afresh.
    std::map<std::array<int, 3>, CString> m_bilder;
};

} // namespace

bool buildLeistungsblatt(CDC* dc, void* printContext, CPrintEngine* engine)
{
    // Comes before the probe test, so without an engine a probe is answered with false too.
    if (!engine)
        return false;
    if (istProbe(dc, printContext))
        return gibtEsRaum(hatBetonkern);

    static CDataTree baum;
    beginneListe(*engine, nullptr, Druckvorlage::Leistungsblatt, baum);
    CDataTree& blatt = baum.AddChild();
    blatt.AddValue("GESAMTTITEL", "Leistungsblatt"_tr);
    Leistungsblatt liste;
    for (const Raum* raum : alleRaeume())
        liste.addRaum(blatt, *raum);
    return true;
}
