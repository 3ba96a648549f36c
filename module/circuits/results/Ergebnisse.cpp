/*
 * Builds the lines of the result pane for a circuit, a zone, a room component or all rooms below
 * an element. Each public function first deals with missing or switched-off input, then collects
 * its figures, lets the helpers above it format groups of lines, and hands two lists to
 * showMeldungsListe. Circuit and zone views share the helpers for operation, output and pressure,
 * but feed them from different case data: a zone has its own temperatures and outputs, while mass
 * flow and pressure loss belong to the connection.
 */
#include "circuits/results/Ergebnisse.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/results/Fallname.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"

namespace {

constexpr auto kOhneAngabe = "-";

double ganz(double wert)
{
    return roundToDecimals(wert, 0);
}

/// Shows the notice, and answers true, when the element's room has the case switched off.
bool zeigeHinweisWennDeaktiviert(const CProElement& element, bool kuehlfall)
{
    // An element without a room, or whose room has no data, counts as switched off too.
    const CElexFKHRaum* raum = CElexFKHRaum::von(element.getParentOfType(ElementTyp::Raum));
    if (raum && raum->isFallAktiv(kuehlfall))
        return false;
    showHinweisListe({getDeaktiviertText(kuehlfall)});
    return true;
}

// Flow temperature and spread are passed in because a zone behind a ring has its own; the mass
// flow is the connection's in both views. The return temperature depends on the case: 35 °C and 5
// K give 30 °C in heating, 16 °C and 3 K give 19 °C in cooling.
QStringList betriebsZeilen(CKreisEingang& anschluss, double vorlauf, double spreizung, bool kuehlfall)
{
    const CProElement* regelung = anschluss.getEinzelraumRegelung();
    return {
        Format("Gewählte Grundregelung\t %s"_tr, regelung ? regelung->getBezeichnung() : kOhneAngabe),
        Format("Vorlauftemperatur\t %.1f $ °C"_tr, vorlauf),
        Format("Spreizung\t%6.1f $ K"_tr, spreizung),
        Format("Rücklauftemperatur\t %.1f $ °C"_tr, ruecklaufTemperatur(vorlauf, spreizung, kuehlfall)),
        Format("Gesamtmassenstrom Kreis\t %.1f $ kg/h"_tr, anschluss.getFallDaten(kuehlfall).massenstrom),
    };
}

CString laengenZeile(double laenge)
{
    return Format("Gesamtlänge Kreis\t %.0f $ m"_tr, laenge);
}

/// A line whose format takes the output per area, then the output.
CString leistungsZeile(const CString& format, double leistung, double flaeche)
{
    // The order of the two arguments is fixed, so a format, translated or not, must name the
    // output per area first. Without an area the first value is 0.
    return Format(format, divideOrZero(leistung, flaeche), leistung);
}

// The outputs and the area may be those of a zone or of the whole circuit. `fall` is always the
// connection's and only decides on the notices about a changed mass flow.
QStringList abgabeZeilen(double innen, double aussen, double flaeche, const sAnschlussFallDaten& fall)
{
    // The first line is the sum of the next two: 500 W inwards and 50 W outwards on 10 m² give
    // 55.0, 50.0 and 5.0 W/m².
    QStringList zeilen{
        leistungsZeile("Gesamtabgabe Kreis... (%.1f W/m²)\t %.0f $ W"_tr, innen + aussen, flaeche),
        leistungsZeile("... davon nach Innen (%.1f W/m²)\t  %.0f $ W"_tr, innen, flaeche),
        leistungsZeile("... davon nach Außen (%.1f W/m²)\t  %.0f $ W"_tr, aussen, flaeche),
    };
    if (fall.massenstromErhoeht)
        zeilen << "HINWEIS: Erhöhter Massenstrom zur Erreichung turbulenter Strömung!"_tr;
    if (fall.massenstromVerringert)
        zeilen << "HINWEIS: Verringerter Massenstrom wegen Oberflächentemperaturüberschreitung!"_tr;
    return zeilen;
}

CString kreisDruckZeile(const sAnschlussFallDaten& fall)
{
    return Format("Druckverlust des Kreises\t  %.0f $ mbar"_tr, ganz(fall.druckverlustKreis));
}

// What follows the circuit's loss depends on how the connection is controlled: nothing without a
// control, the speed with a pump, otherwise the valve's loss and the total.
QStringList druckZeilen(CKreisEingang& anschluss, bool kuehlfall)
{
    const sAnschlussFallDaten& fall = anschluss.getFallDaten(kuehlfall);
    const int art = anschluss.getRegelungsArt(kuehlfall);
    if (art == RegelungsArt::Keine)
        return {kreisDruckZeile(fall)};
    // With a pump the loss of the fitting is contained in the one figure shown, and there is no
    // valve to set.
    if (art == RegelungsArt::Pumpe) {
        return {Format("Druckverlust Kreis + Rückflussverhinderer\t  %.0f $ mbar"_tr,
                       ganz(fall.druckverlustArmatur + fall.druckverlustKreis)),
                Format("Auslegungsdrehzahl der Pumpe\t  %.0f $ 1/min"_tr, ganz(fall.pumpenDrehzahl))};
    }

    // The total is rounded after adding, so it can differ by 1 from the sum of the lines above it:
    // 10.4 and 20.4 mbar show as 10, 20 and 31.
    QStringList zeilen{
        kreisDruckZeile(fall),
        Format("Druckverlust des eingestellten Ventils\t  %.0f $ mbar"_tr, ganz(fall.druckverlustVentil)),
        Format("Druckverlust gesamt\t  %.0f $ mbar"_tr, ganz(fall.druckverlustVentil + fall.druckverlustKreis)),
    };
    // A control of the kind DurchflussLiterProStunde gets no line for its setting. Of the rest,
    // the flow regulator's is in l/min and the others have no unit.
    if (art != RegelungsArt::DurchflussLiterProStunde) {
        const CString format = art == RegelungsArt::Durchflussregler ? "Durchflussregler\t  %s $ l/min"_tr
                                                                     : "Ventileinstellung\t  %s $ -"_tr;
        zeilen << Format(format, anschluss.getVentileinstellungText(kuehlfall, false, false));
    }
    return zeilen;
}

// Any other kind of component yields an empty name, and the heading then ends after its article.
CString flaechenName(int art)
{
    if (art == RaumbauteilArt::Fussboden)
        return "Fußbodenfläche"_tr;
    if (art == RaumbauteilArt::Decke)
        return "Deckenfläche"_tr;
    if (art == RaumbauteilArt::Dach)
        return "Dachfläche"_tr;
    return RaumbauteilArt::istWand(art) ? "Wandfläche"_tr : CString();
}

// Without an element, dashes stand in for its designation and name, and the insulation lines are
// left out because they read the element's options.
QStringList systemZeilen(const CElexFKHRaumbauteil& daten)
{
    const auto zitiert = [](const CString& text) { return Format("  \"%s\"", text); };
    const CBauteilElementFHK* bauteil = daten.getBauteilElement();
    QStringList zeilen{Format("Gewähltes System (%s)"_tr, bauteil ? bauteil->getBezeichnung() : kOhneAngabe),
                       zitiert(bauteil ? bauteil->getName() : kOhneAngabe)};
    if (bauteil && bauteil->daemmung.getAnzahl(DaemmFall::Keiner) > 0) {
        zeilen << Format("Gewählte Wärmedämmung (%s) \t %.2f $ m²K/W"_tr, daten.getDaemmungText(true),
                         bauteil->daemmung.getOptionWert(daten.daemmFall, daten.daemmOption))
               << zitiert(getNachbarText(daten.getDaemmungText(false)));
    }
    return zeilen;
}

// The free area has no lower limit: 12 m² laid on 10 m² show as -2.0 m².
QStringList belegungsZeilen(double verlegeflaeche, double verlegt)
{
    return {Format(" -> davon mit System verlegt\t %.1f $ m²"_tr, verlegt),
            Format("Noch freie Fläche\t %.1f $ m²"_tr, roundToDecimals(verlegeflaeche - verlegt, 2))};
}

// Areas in m², load and outputs in W. Serves both as the total and as the buffer for a single
// room.
struct RaumSummen
{
    double verlegeflaeche = 0;
    double verlegt = 0;
    double last = 0;
    double leistungFlaechen = 0;
    double leistungHeizkoerper = 0;
};

// Adds up all rooms below the element, at any depth. It does not ask whether the case is active in
// a room; what a room contributes is left to the room's own methods.
RaumSummen summiereRaeume(const CProElement& element, bool kuehlfall)
{
    RaumSummen summen;
    for (const CProElement* raumElement : element.descendants(ElementTyp::Raum)) {
        const CElexFKHRaum* raum = CElexFKHRaum::von(raumElement);
        if (!raum)
            continue;
        // getFlaechenSummen writes through references. A fresh, zeroed buffer per room keeps the
        // totals right whether it sets the values or adds to them.
        RaumSummen eigene;
        raum->getFlaechenSummen(eigene.verlegeflaeche, eigene.verlegt, eigene.leistungFlaechen, kuehlfall);
        summen.verlegeflaeche += eigene.verlegeflaeche;
        summen.verlegt += eigene.verlegt;
        summen.leistungFlaechen += eigene.leistungFlaechen;
        summen.last += raum->getBereinigteLast(kuehlfall);
        summen.leistungHeizkoerper += raum->getLeistungHeizkoerper(kuehlfall);
    }
    return summen;
}

} // namespace

void getErgebnisseKreis(CKreisEingang* anschluss, bool kuehlfall)
{
    const CProElement* raum = anschluss ? anschluss->getVersorgterRaum() : nullptr;
    // A missing connection, or one that supplies no room, empties the pane, so that no figures of
    // an earlier selection remain.
    if (!raum) {
        showMeldungsListe({}, {});
        return;
    }
    // The notice goes into the pane itself here, whereas zones and room components use
    // zeigeHinweisWennDeaktiviert.
    if (!anschluss->istFallAktiv(kuehlfall)) {
        showMeldungsListe({Format("%s %s", raum->getBezeichnung(), raum->getTypName()),
                           Format("(%s)", getDeaktiviertText(kuehlfall))},
                          {});
        return;
    }

    const sAnschlussFallDaten& fall = anschluss->getFallDaten(kuehlfall);
    const CProElement* verteiler = anschluss->getParentOfType(ElementTyp::Verteiler);
    // The whole circuit starts at the manifold, so its flow temperature is the one set there; it
    // shows as 0 if the connection hangs below no manifold.
    const double vorlauf = verteiler ? verteiler->getWert(WertId::vorlauf(kuehlfall)) : 0;

    QStringList links{Format("Ergebnisse für den Gesamtkreis im %s\t %s"_tr, getFallName(kuehlfall),
                             anschluss->getNummer() + "/" + anschluss->getBezeichnung())};
    links << betriebsZeilen(*anschluss, vorlauf, fall.spreizung, kuehlfall)
          << Format("Geschwindigkeit Kreis\t %.2f $ m/s"_tr, fall.geschwindigkeit)
          << laengenZeile(anschluss->gesamtKreislaenge) << "";
    showMeldungsListe(links, abgabeZeilen(fall.leistung, fall.leistungNachUnten, anschluss->kreisFlaeche, fall) +
                                 druckZeilen(*anschluss, kuehlfall));
}

void getErgebnisseKreisflaeche(const CKreisZone* zone, bool kuehlfall)
{
    if (!zone || zeigeHinweisWennDeaktiviert(*zone, kuehlfall) || !zone->getReferenz())
        return;
    CKreisEingang* anschluss = zone->getKreisEingang();
    // Only a zone with a ring in front of it gets figures of its own. A null connection is passed
    // on as well, since getErgebnisseKreis then clears the pane; below this block the connection
    // can be dereferenced.
    if (!anschluss || !zone->getReferenz()->getRingDavor()) {
        getErgebnisseKreis(anschluss, kuehlfall);
        return;
    }

    const sKreisFallDaten& fall = zone->getFallDaten(kuehlfall);
    const sAnschlussFallDaten& kreis = anschluss->getFallDaten(kuehlfall);
    QStringList links{Format("Ergebnisse für die Kreisfläche im %s\t %s"_tr, getFallName(kuehlfall),
                             zone->getKreisNummer() + "/" + zone->getBezeichnung())};
    // These are the temperatures at the zone, behind the ring, and not those at the manifold. The
    // length is that of the zone's pipe.
    links << betriebsZeilen(*anschluss, fall.vorlaufTemperatur, fall.spreizung, kuehlfall)
          << laengenZeile(zone->rohrlaenge) << "";
    // The pressure loss is that of the entire circuit, without the valve or pump lines of the
    // circuit view.
    showMeldungsListe(links, abgabeZeilen(fall.leistungInnen, fall.leistungAussen, zone->flaeche, kreis)
                                 << kreisDruckZeile(kreis));
}

void getErgebnisseRaumbauteil(const CProElement* raumbauteil, bool kuehlfall)
{
    const CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
    if (!daten || zeigeHinweisWennDeaktiviert(*raumbauteil, kuehlfall))
        return;

    double verlegt = 0;
    double abgegeben = 0;
    for (const CKreisZone* zone : daten->getZonen()) {
        // An insulated feed pipe takes up no area of the system, but what it gives off still
        // counts towards the component's output.
        if (!zone->istGedaemmteZuleitung())
            verlegt += zone->flaeche;
        abgegeben += zone->getGerundeteLeistung(kuehlfall);
    }
    const double flaeche = daten->getFlaeche();
    const double gewuenscht = daten->getFallDaten(kuehlfall).leistung;
    // Negative when the zones give off more than was asked for: 900 W wanted and 950 W given leave
    // -50 W.
    const double rest = gewuenscht - abgegeben;

    QStringList links{Format("Ergebnisse für die %s"_tr, flaechenName(daten->getArt())), ""};
    links << systemZeilen(*daten) << "";
    QStringList rechts{Format("Verlegeflaeche am Bauteil\t %.1f $ m²"_tr, flaeche)};
    rechts << belegungsZeilen(flaeche, verlegt)
           << leistungsZeile("Gewünschte Leistung (%.1f W/m²)\t %.0f $ W"_tr, gewuenscht, flaeche)
           << leistungsZeile("Abgegebene Leistung (%.1f W/m²)\t %.0f $ W"_tr, abgegeben, flaeche)
           << Format("Restleistung (%.1f W/m²)\t %.0f $ W"_tr, divideOrZero(rest, flaeche), ganz(rest));
    showMeldungsListe(links, rechts);
}

void getErgebnisseBauteile(const CProElement* element, bool kuehlfall)
{
    if (!element)
        return;

    const RaumSummen summen = summiereRaeume(*element, kuehlfall);
    const double abgedeckt = summen.leistungFlaechen + summen.leistungHeizkoerper;
    // Without a load there is nothing to cover, which counts as 100 % and avoids a division by 0.
    // With a load of 2000 W, 1500 W from surfaces and 300 W from radiators give 90 %.
    const double deckung = summen.last > 0 ? abgedeckt / summen.last : 1;
    // Used for two lines. It takes the name of the source first, then the output.
    const CString abgedecktDurch = "Abgedeckt durch %s\t %.0f $ W"_tr;

    QStringList links{
        element->getName().isEmpty() ? "Ergebnisse"_tr
                                     : Format("Ergebnisse für %s %s"_tr, element->getNummer(), element->getName()),
        Format("%s Flächen\t %.1f $ m²"_tr, kuehlfall ? "Zu kühlende"_tr : "Zu heizende"_tr, summen.verlegeflaeche),
    };
    links << belegungsZeilen(summen.verlegeflaeche, summen.verlegt) << "";
    // The remainder is rounded to one decimal and then to whole watts, as in the view of a single
    // room: 99.46 W becomes 99.5 and then 100.
    const QStringList rechts{
        Format("Zu deckende %s, bereinigt\t %.0f $ W"_tr, kuehlfall ? "Kühllast"_tr : "Heizlast"_tr, summen.last),
        Format(abgedecktDurch, kuehlfall ? "Kühlkonvektoren"_tr : "Heizkörper"_tr, summen.leistungHeizkoerper),
        Format(abgedecktDurch, kuehlfall ? "Flächenkühlung"_tr : "Flächenheizung"_tr, summen.leistungFlaechen),
        Format("Restleistung:\t %.0f $ W"_tr, ganz(roundToDecimals(summen.last - abgedeckt, 1))),
        Format(" =>Deckung: \t %.1f $ %%"_tr, deckung * 100),
    };
    showMeldungsListe(links, rechts);
}
