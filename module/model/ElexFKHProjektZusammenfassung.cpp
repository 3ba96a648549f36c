/*
 * Totals circuits, laid areas and output for heating and for cooling, and writes them as
 * translated lines into the application's module entry of each case. Circuits are counted along
 * the connections of the distributors, areas and output from the zones below the rooms; both walks
 * add to the same pair of sums. The cooling flag is the index into sums and texts, so heating must
 * stay at 0 and cooling at 1.
 */
#include "model/ElexFKHProjekt.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHRaum.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <array>

namespace {

struct Summen
{
    int kreise = 0;
    double boden = 0;    ///< m²
    double wand = 0;     ///< m²
    double decke = 0;    ///< m²
    double leistung = 0; ///< W
};

/// Heating, then cooling.
using FallSummen = std::array<Summen, 2>;

struct Texte
{
    const char* kreise;
    const char* boden;
    const char* wand;
    const char* decke;
    const char* leistung;
};

// The first text of a row is formatted with an int, the others with a double; a changed
// placeholder has to keep to that.
constexpr Texte kTexte[] = {
    {"%d Heizkreise ausgelegt", "%.1f m² Heizfläche in Fußböden", "%.1f m² Heizfläche an Wänden",
     "%.1f m² Heizfläche in Decken", "Gesamt-Heizleistung: %.0f W"},
    {"%d Kühlkreise ausgelegt", "%.1f m² Kühlfläche in Fußböden", "%.1f m² Kühlfläche an Wänden",
     "%.1f m² Kühlfläche in Decken", "Gesamt-Kühlleistung: %.0f W"},
};

// A Tichelmann connection is not counted itself but searched like a distributor: two direct
// circuits and a Tichelmann with three give 5. A circuit whose room has both cases active counts
// once in each; one without room data counts in neither.
void zaehleKreise(FallSummen& summen, const CProElement& verteilerOderTichelmann)
{
    for (const CKreisEingang* anschluss : verteilerOderTichelmann.children<CKreisEingang>()) {
        if (anschluss->getTyp() == ElementTyp::Tichelmann)
            zaehleKreise(summen, *anschluss);
        else if (const CElexFKHRaum* raum = CElexFKHRaum::von(anschluss->getVersorgterRaum()))
            for (const bool kuehlung : {false, true})
                summen[kuehlung].kreise += raum->isFallAktiv(kuehlung) ? 1 : 0;
    }
}

// The factor scales the area, so 12 m² at 0.5 adds 6 m². A zone that matches no surface kind still
// adds its output.
void addiereZone(Summen& summen, const CKreisZone& zone, bool kuehlung)
{
    if (const auto* bauteil = dynamic_cast<const RaumBauteil*>(zone.getParent())) {
        const double verlegt = zone.flaeche * zone.flaechenFaktor;
        if (bauteil->art == RaumbauteilArt::Fussboden)
            summen.boden += verlegt;
        else if (RaumbauteilArt::istWand(bauteil->art))
            summen.wand += verlegt;
        else if (RaumbauteilArt::istDecke(bauteil->art))
            summen.decke += verlegt;
    }
    summen.leistung += zone.getFallDaten(kuehlung).leistungInnen;
    // Only the partner's output is added here, not its area.
    if (zone.partner)
        summen.leistung += zone.partner->getFallDaten(kuehlung).leistungInnen;
}

void addiereRaum(FallSummen& summen, const CProElement& raum)
{
    const CElexFKHRaum* daten = CElexFKHRaum::von(&raum);
    if (!daten)
        return;
    for (const CKreisZone* zone : raum.descendants<CKreisZone>(ElementTyp::KreisZone))
        for (const bool kuehlung : {false, true})
            if (daten->isFallAktiv(kuehlung))
                addiereZone(summen[kuehlung], *zone, kuehlung);
}

void schreibeZeilen(CHtModuleEntry& eintrag, const Summen& summen, const Texte& texte)
{
    const auto schreibe = [](QStringList& zeilen, const char* text, double wert) {
        if (wert > 0)
            zeilen << Format(TranslateText(text), wert);
    };
    eintrag.zusammenfassung = {Format(TranslateText(texte.kreise), summen.kreise)};
    schreibe(eintrag.zusammenfassung, texte.boden, summen.boden);
    schreibe(eintrag.zusammenfassung, texte.wand, summen.wand);
    schreibe(eintrag.zusammenfassung, texte.decke, summen.decke);
    // The lambda only appends and drops values of 0, so without clearing, the output of an earlier
    // run would stay.
    eintrag.leistungsZeilen.clear();
    schreibe(eintrag.leistungsZeilen, texte.leistung, summen.leistung);
}

} // namespace

void CElexFKHProjekt::schreibeZusammenfassung() const
{
    FallSummen summen;
    for (const CProElement* verteiler : alleVerteiler())
        zaehleKreise(summen, *verteiler);
    for (const CProElement* raum : owner->descendants(ElementTyp::Raum))
        addiereRaum(summen, *raum);

    for (const bool kuehlung : {false, true})
        schreibeZeilen(theApp.getModuleEntry(kuehlung), summen[kuehlung], kTexte[kuehlung]);
}
