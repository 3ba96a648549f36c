/*
 * Goes through the building and the plant of the project and reports values that lie outside wide
 * physical bounds or contradict each other. One Pruefung object runs through the active cases,
 * heating before cooling, and descends from the building to rooms, surfaces and zones, then to the
 * circuits and their systems. It remembers what it has reported and which systems it has seen, so
 * the second case does not repeat the first. A value that fails also holds back the checks that
 * build on it, which keeps one slip from causing a row of messages.
 */
#include "model/Plausibilitaet.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Waermeabgabe.h"
#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "koravel/Pruefliste.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>
#include <set>

namespace {

/// The bounds are wide on purpose: they hold for cold stores, hangars and open-air areas too.
struct Groesse
{
    const char* name;
    const char* einheit;
    double min;
    double max;
};

constexpr Groesse kRaumflaeche{"Raumfläche", "m²", 0, 1e5};
constexpr Groesse kVerlegeflaeche{"Verlegefläche", "m²", 0, 1e5};
constexpr Groesse kZonenflaeche{"Fläche der Kreiszone", "m²", 0, 1e5};
constexpr Groesse kLast{"Last", "W", 0, 1e8};
constexpr Groesse kSpezifischeLeistung{"Soll-Leistung je Raumfläche", "W/m²", 0, 2000};
constexpr Groesse kRaumtemperatur{"Raumtemperatur", "°C", -50, 100};
constexpr Groesse kGegentemperatur{"Temperatur der Gegenseite", "°C", -60, 100};
constexpr Groesse kVorlauftemperatur{"Vorlauftemperatur", "°C", -30, 110};
constexpr Groesse kBelag{"Wärmeleitwiderstand des Belags", "m²K/W", 0, 2};
constexpr Groesse kAnbindelaenge{"Anbindelänge", "m", 0, 1000};
constexpr Groesse kMinSpreizung{"Minimale Spreizung", "K", 0, 30};
constexpr Groesse kMaxSpreizung{"Maximale Spreizung", "K", 0.1, 80};
constexpr Groesse kFesteSpreizung{"Vorgegebene Spreizung", "K", 0, 80};
constexpr Groesse kMaxKreislaenge{"Maximale Kreislänge", "m", 1, 1e4};
constexpr Groesse kMaxDruckverlust{"Maximaler Druckverlust", "mbar", 1, 1e4};

/// Checks one design case. Values that both cases share are reported only in the first that looks at them.
class Pruefung
{
public:
    void pruefeFall(const CHtProjekt& projekt, bool kuehlfall)
    {
        // The case is stored first because all checks below read it from the member.
        m_kuehlfall = kuehlfall;
        pruefeSpreizungen(*projekt.getGebaeude());
        for (const Raum* raum : projekt.getGebaeude()->descendants<Raum>(ElementTyp::Raum))
            pruefeRaum(*raum);
        for (CKreisEingang* kreis : projekt.getAnlagenWurzel()->descendants<CKreisEingang>(ElementTyp::KreisEingang))
            pruefeKreis(*kreis);
    }

private:
    void melde(const CProElement& element, const CString& text)
    {
        // The element and the full text form the key. The same fault in both cases appears once,
        // but a text with another number in it is reported again.
        if (m_gemeldet.emplace(element.getId(), text).second)
            addPruefFehler(&element, modulCode(m_kuehlfall), text);
    }

    bool pruefe(const CProElement& element, const Groesse& groesse, double wert)
    {
        // The lower bound allows for rounding noise, so a tiny negative area passes as 0. The
        // comparison is written for the good range, so that a NaN fails it and gets reported.
        if (wert >= groesse.min - kEqualTolerance && wert <= groesse.max)
            return true;
        // The upper bound is printed without an exponent, as %g would turn 1e8 into 1e+08.
        melde(element,
              Format("%s (%g %s) liegt außerhalb des sinnvollen Bereichs (%g bis %.0f %s)"_tr,
                     TranslateText(groesse.name), wert, groesse.einheit, groesse.min, groesse.max, groesse.einheit));
        return false;
    }

    void pruefeSpreizungen(const CProElement& gebaeude)
    {
        const AuslegungsDaten& daten = CElexFKHProjekt::aktuell()->getAuslegungsDaten(m_kuehlfall);
        const bool minGut = pruefe(gebaeude, kMinSpreizung, daten.minSpreizung);
        // The maximum is checked first, so its own message appears whatever the minimum is. The
        // two are compared only when both are plausible: 12 K against 8 K is then an error.
        if (pruefe(gebaeude, kMaxSpreizung, daten.maxSpreizung) && minGut && daten.minSpreizung > daten.maxSpreizung) {
            melde(gebaeude, Format("Minimale Spreizung (%g K) ist größer als die maximale (%g K)"_tr,
                                   daten.minSpreizung, daten.maxSpreizung));
        }
    }

    void pruefeRaum(const Raum& raum)
    {
        const CElexFKHRaum* daten = CElexFKHRaum::von(&raum);
        // Rooms that the module holds no data for, or that are not designed for this case, are
        // passed over.
        if (!daten || !daten->isFallAktiv(m_kuehlfall))
            return;
        pruefe(raum, kRaumtemperatur, raum.getTemperatur(m_kuehlfall).getValue());
        // The result is kept, as an absurd area would spoil the output per area and the areas of
        // the surfaces below.
        const bool flaecheGut = pruefe(raum, kRaumflaeche, raum.getFlaeche());
        if (pruefe(raum, kLast, daten->getBereinigteLast(m_kuehlfall)) && flaecheGut) {
            // Radiators may give more than the load, which leaves nothing to the surfaces.
            const double soll = std::max(daten->getSollLeistungFlaechenheizung(m_kuehlfall), 0.0);
            // 1500 W on 20 m² are 75 W/m² and pass; 50000 W on the same room are 2500 and are
            // reported. A room with an area of 0 counts as 0 here, which avoids the division.
            pruefe(raum, kSpezifischeLeistung, raum.getFlaeche() > 0 ? soll / raum.getFlaeche() : 0);
        }
        for (const CProElement* element : raum.descendants(ElementTyp::Raumbauteil)) {
            if (const CElexFKHRaumbauteil* flaeche = CElexFKHRaumbauteil::von(element); flaeche && flaeche->aktiv)
                pruefeVerlegeflaeche(*flaeche, flaecheGut);
        }
        for (const CKreisZone* zone : raum.descendants<CKreisZone>(ElementTyp::KreisZone)) {
            // Only heating zones need a manifold; other zones may stand without a reference.
            if (zone->istHeizzone() && !zone->getReferenz())
                melde(*zone, "Die Kreiszone ist an keinen Verteiler angebunden"_tr);
        }
    }

    /// An absurd room hands its area down, which needs no message of its own at each level.
    void pruefeVerlegeflaeche(const CElexFKHRaumbauteil& daten, bool mitFlaechen)
    {
        // Covering and temperature do not depend on the area, so they are checked even if the
        // room's area is absurd.
        pruefe(*daten.owner, kBelag, daten.getBelagWiderstand());
        pruefe(*daten.owner, kGegentemperatur, daten.getTemperaturGegenseite(m_kuehlfall));
        if (!mitFlaechen || !pruefe(*daten.owner, kVerlegeflaeche, daten.getFlaeche()))
            return;
        // The zones are looked at only when the area of their surface is plausible.
        for (const CKreisZone* zone : daten.getZonen())
            pruefe(*zone, kZonenflaeche, zone->flaeche);
    }

    void pruefeSystem(const CBauteilElementFHK& bauteil)
    {
        pruefe(bauteil, kMaxKreislaenge, bauteil.maxKreislaenge);
        pruefe(bauteil, kMaxDruckverlust, bauteil.maxDruckverlust);
        // An error only if the system has grids but none within the permitted range. A system
        // without any grid gets no message here.
        if (bauteil.getRasterIndizes(true).empty() && !bauteil.getRasterIndizes(false).empty())
            melde(bauteil, "Im Bereich der erlaubten Verlegeabstände liegt keiner des Systems"_tr);
    }

    void pruefeKreis(CKreisEingang& kreis)
    {
        const CKreisZone* zone = kreis.getHauptZone();
        const CBauteilElementFHK* bauteil = kreis.getZonenSystemDaten();
        // A connection without a zone or a system has nothing to be measured against.
        if (!zone || !bauteil || !kreis.istFallAktiv(m_kuehlfall))
            return;
        // Many circuits share one system, and its limits are the same in both cases, so one check
        // per system is enough.
        if (m_geprueft.insert(bauteil).second)
            pruefeSystem(*bauteil);
        pruefe(*zone, kAnbindelaenge, kreis.anbindelaenge);

        const sAnschlussFallDaten& fall = kreis.getFallDaten(m_kuehlfall);
        // A spread that is not fixed is no input of the user's, so it is not held against the
        // bounds.
        if (fall.spreizungFest)
            pruefe(*zone, kFesteSpreizung, fall.vorgegebeneSpreizung);
        // An absurd supply temperature gets one message and not a second one about the room
        // temperature.
        if (pruefe(*zone, kVorlauftemperatur, fall.vorlaufTemperatur))
            pruefeGefaelle(*zone, fall.vorlaufTemperatur);
        // One infinite or undefined value makes the whole sum so, which lets a single test cover
        // all four.
        if (!std::isfinite(fall.leistung + fall.massenstrom + fall.druckverlustKreis + kreis.gesamtKreislaenge))
            melde(*zone, "Der Kreis lässt sich mit diesen Werten nicht berechnen"_tr);
    }

    void pruefeGefaelle(const CKreisZone& zone, double vorlauf)
    {
        const sKreisFallDaten& fall = zone.getFallDaten(m_kuehlfall);
        // A circuit that owes no output may have any supply temperature. Otherwise 35 °C against a
        // room of 20 °C heats, while in cooling 22 °C against 20 °C is reported. Equal
        // temperatures are reported in both cases.
        if (fall.sollLeistung <= 0 || uebertemperatur(vorlauf, fall.raumTemperatur, m_kuehlfall) > 0)
            return;
        const CString text =
            m_kuehlfall
                ? "Vorlauftemperatur (%g °C) liegt nicht unter der Raumtemperatur (%g °C): Der Kreis kühlt nicht"_tr
                : "Vorlauftemperatur (%g °C) liegt nicht über der Raumtemperatur (%g °C): Der Kreis heizt nicht"_tr;
        melde(zone, Format(text, vorlauf, fall.raumTemperatur));
    }

    bool m_kuehlfall = false;
    // The pointers serve only to recognise a system again; the set does not own them.
    std::set<const CBauteilElementFHK*> m_geprueft;
    std::set<std::pair<int, CString>> m_gemeldet;
};

} // namespace

void pruefePlausibilitaet()
{
    // One object for both cases, since the memory of reported messages has to last from the first
    // to the second.
    Pruefung pruefung;
    for (const bool kuehlfall : {false, true}) {
        if (theApp.isFallAktiv(kuehlfall))
            pruefung.pruefeFall(*getAktProjekt(), kuehlfall);
    }
}
