/*
 * Takes one circuit through a calculation run: reset, design for heating and cooling, then a check
 * against the limits of its build-up. A design clears the case block, fetches the inlet
 * temperature, gathers the zones in flow order and hands them to KreisAuslegung, which works on
 * the same block. The checks read what the designs have left there, so they must come after both.
 * The two cases are not independent, as one can take over the mass flow of the other.
 */
#include "circuits/connections/KreisEingang.h"

#include "circuits/connections/KreisAuslegung.h"
#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/Pumpe.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/results/Fallname.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "koravel/Pruefliste.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"

namespace {

/// The user looks for a circuit in its room, so its errors are about its main zone.
void meldeFehler(CKreisEingang& anschluss, bool kuehlfall, const CString& text)
{
    CProElement* hauptzone = anschluss.getHauptZone();
    addPruefFehler(hauptzone ? hauptzone : &anschluss, modulCode(kuehlfall), text);
    ++anschluss.anzahlMeldungen;
    if (hauptzone)
        ++hauptzone->anzahlMeldungen;
}

void pruefeLaenge(CKreisEingang& anschluss, const CBauteilElementFHK& bauteil)
{
    // The length is the same for both cases, so it is checked once and reported under the code for
    // heating. The absolute limit is asked first, which leaves one message at most: with limits of
    // 100 and 120 m, a circuit of 130 m is reported only against the 120.
    const double laenge = anschluss.gesamtKreislaenge;
    if (dblExceedsInt(laenge, bauteil.absMaxKreislaenge, kZeroTolerance)) {
        meldeFehler(anschluss, false,
                    Format("Gesamtkreislänge von %.0f m überschreitet absolut max. einstellbare Länge (max. %d m)"_tr,
                           laenge, bauteil.absMaxKreislaenge));
    } else if (dblExceedsInt(laenge, bauteil.maxKreislaenge, kZeroTolerance)) {
        meldeFehler(anschluss, false,
                    Format("Gesamtkreislänge von %.0f m überschreitet max. Länge (max. %d m)"_tr, laenge,
                           bauteil.maxKreislaenge));
    }
}

void pruefeDruckverlust(CKreisEingang& anschluss, const CBauteilElementFHK& bauteil, bool kuehlfall)
{
    const sAnschlussFallDaten& fall = anschluss.getFallDaten(kuehlfall);
    // Rounded before the comparison, so that the message cannot show a value equal to its limit:
    // against 250 mbar, 250.4 becomes 250 and passes, 250.6 becomes 251 and is reported. A sum
    // that is not finite gives no message and never reaches the conversion to int.
    const double druckverlust = roundToDecimals(fall.druckverlustArmatur + fall.druckverlustKreis, 0);
    if (std::isfinite(druckverlust) && druckverlust > bauteil.maxDruckverlust) {
        meldeFehler(anschluss, kuehlfall,
                    Format("Kreisdruckverlust im %s (%d mbar) ist zu groß (max. %d mbar)"_tr, getFallName(kuehlfall),
                           truncateToInt(druckverlust), bauteil.maxDruckverlust));
    }
}

void pruefePumpe(CKreisEingang& anschluss, bool kuehlfall)
{
    const sAnschlussFallDaten& fall = anschluss.getFallDaten(kuehlfall);
    const CElexVerteiler* verteiler = CElexVerteiler::von(anschluss.getParentOfType(ElementTyp::Verteiler));
    if (!verteiler || verteiler->ventilModus != VentilModus::Pumpe || fall.pumpenDrehzahl <= kMaxPumpenDrehzahl)
        return;

    // The limit is one of speed, but the message speaks of head. Both heads are therefore worked
    // out at the same volume flow, the one that this circuit needs.
    const double volumenstrom = berechneVolumenstrom(
        fall.massenstrom, mittlereWasserTemperatur(fall.vorlaufTemperatur, fall.spreizung, kuehlfall));
    meldeFehler(anschluss, kuehlfall,
                Format("Benötigte Pumpenförderhöhe im %s (%.2f m) ist zu hoch (max. %.2f m)"_tr, getFallName(kuehlfall),
                       berechnePumpenFoerderhoehe(fall.pumpenDrehzahl, volumenstrom),
                       berechnePumpenFoerderhoehe(kMaxPumpenDrehzahl, volumenstrom)));
}

void pruefeStroemung(CKreisEingang& anschluss, bool kuehlfall)
{
    const sAnschlussFallDaten& fall = anschluss.getFallDaten(kuehlfall);
    // A Reynolds number of 0 is no laminar flow but a missing result. The message is also left out
    // where waehleUnter has set massenstromErhoeht, which it can do when it narrows the spread for
    // the sake of turbulence.
    const bool laminar = fall.reynoldszahl > 0 && fall.reynoldszahl < kKritischeReynoldszahl;
    if (theApp.turbulenteStroemung && laminar && !fall.massenstromErhoeht) {
        meldeFehler(anschluss, kuehlfall,
                    "Laminare Strömung! Die Leistungsabgabe dieser Fläche ist nicht gewährleistet."_tr);
    }
}

void pruefeGrenzen(CKreisEingang& anschluss)
{
    const CBauteilElementFHK* bauteil = anschluss.getZonenSystemDaten();
    if (!bauteil)
        return;

    pruefeLaenge(anschluss, *bauteil);
    for (const bool kuehlfall : {false, true}) {
        // A case is checked only if it is switched on in the program and the build-up permits it.
        // Whether the room uses it is not asked here; for such a room auslegen has left the case
        // block reset.
        if (!theApp.isFallAktiv(kuehlfall) || !(kuehlfall ? bauteil->kuehlenErlaubt : bauteil->heizenErlaubt))
            continue;
        pruefeDruckverlust(anschluss, *bauteil, kuehlfall);
        pruefePumpe(anschluss, kuehlfall);
        pruefeStroemung(anschluss, kuehlfall);
    }
}

} // namespace

ZonenListe CKreisEingang::bereiteZonenVor(bool kuehlfall)
{
    ZonenListe zonen;
    const std::vector<CRefKreisZone*> referenzen = children<CRefKreisZone>();
    // Two passes, because the order of the list is the order of flow: first the zones of all
    // references, then their partners. In a single pass the partners would land between the zones,
    // and durchlaufeZonen, which hands the water temperature on from entry to entry, would start
    // them from the wrong inlet.
    for (CRefKreisZone* referenz : referenzen)
        referenz->berechneRuecklaufZonen(zonen, kuehlfall);
    for (CRefKreisZone* referenz : referenzen)
        referenz->aktualisiereRuecklaufZonen(zonen);
    return zonen;
}

void CKreisEingang::setzeFallZurueck(bool kuehlfall)
{
    // What the user has set stays, and so does what only the manifold or the Tichelmann line can work out again.
    sAnschlussFallDaten& fall = getFallDaten(kuehlfall);
    // Members not named here fall back to their defaults, so a new field that must outlive a
    // design has to be added to this list. A fixed spread is restored from the user's value, as
    // the design may have narrowed spreizung: 8 K typed and 6 K designed with starts again from 8.
    fall = {.spreizung = fall.spreizungFest ? fall.vorgegebeneSpreizung : 0,
            .spreizungFest = fall.spreizungFest,
            .vorgegebeneSpreizung = fall.vorgegebeneSpreizung,
            .durchflussText = fall.durchflussText,
            .voreinstellungText = fall.voreinstellungText,
            .druckverlustSummeVL = fall.druckverlustSummeVL,
            .druckverlustRestRL = fall.druckverlustRestRL};

    for (CKreisZone* zone : getZonen())
        zone->loescheErgebnisse(kuehlfall);
}

void CKreisEingang::auslegen(bool kuehlfall)
{
    // A connection below a zone reference is not designed on its own. It leaves before the reset,
    // so its case block stays untouched.
    if (getParentOfType(ElementTyp::RefKreisZone))
        return;

    // Comes before the test for active cases, so that a case switched off since the last run keeps
    // no old results.
    setzeFallZurueck(kuehlfall);
    if (!theApp.isFallAktiv(kuehlfall) || !istFallAktiv(kuehlfall))
        return;
    // Must follow the reset, which would clear it again.
    getFallDaten(kuehlfall).vorlaufTemperatur = getWert(WertId::vorlauf(kuehlfall));
    if (const ZonenListe zonen = bereiteZonenVor(kuehlfall); !zonen.empty())
        auslegenFall(zonen, kuehlfall);
}

void CKreisEingang::auslegenFall(const ZonenListe& zonen, bool kuehlfall)
{
    if (const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell())
        KreisAuslegung(*this, zonen, kuehlfall, *projekt).auslegen();
}

void CKreisEingang::pruefeKreis(int phase)
{
    if (phase == Phase::Zuruecksetzen) {
        anzahlMeldungen = 0;
        rollenIndex = -1;
        gesamtKreislaenge = zuleitungsLaenge = kreisFlaeche = wasserinhalt = 0;
    } else if (phase == Phase::Auslegen) {
        // The case that the valves are set for comes first, because the other takes over its mass flow.
        const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
        // vorgegebenerMassenstrom reads the flow from the other case's block, and auslegen resets
        // only its own. With VorrangKuehlen, cooling is designed first and heating then finds its
        // new flow; the other way round, heating would take the one from the previous run. Without
        // a project heating goes first.
        const bool kuehlenZuerst = projekt && projekt->ventilEinstellung == VentilEinstellung::VorrangKuehlen;
        auslegen(kuehlenZuerst);
        auslegen(!kuehlenZuerst);
    } else if (phase == Phase::Pruefen) {
        pruefeGrenzen(*this);
    }
}

bool CKreisEingang::check(int phase)
{
    pruefeKreis(phase);
    return CProElement::check(phase);
}
