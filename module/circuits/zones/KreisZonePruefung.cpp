/*
 * Compares a designed zone with the limits for surface temperature, output and flow temperature,
 * and adds a warning for each one broken. In the checking phase the zone and each case are
 * screened first, so that the three comparisons run only on cases that are active and designed. Of
 * the three, only the surface comparison raises the zone's message count, which decides whether
 * the check stays open.
 */
#include "circuits/zones/KreisZone.h"

#include "circuits/results/Fallname.h"
#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "koravel/Pruefliste.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

constexpr double kTemperaturToleranz = 0.1;

bool ueberschreitet(double wert, double toleranz)
{
    // Small excesses pass: with 0.1 K allowed, 0.05 K stays silent and 0.3 K is reported.
    return dblGreater(wert, toleranz, kZeroTolerance);
}

void pruefeOberflaeche(CKreisZone& zone, bool kuehlfall)
{
    const double ueberschreitung = zone.getGrenzUeberschreitung(kuehlfall);
    if (!ueberschreitet(ueberschreitung, kTemperaturToleranz))
        return;
    addPruefWarnung(&zone, modulCode(kuehlfall),
                    Format("Oberflächen-Grenztemperatur im %s wird um %.1f K überschritten"_tr, getFallName(kuehlfall),
                           ueberschreitung));
    ++zone.anzahlMeldungen;
}

void pruefeGrenzleistung(const CKreisZone& zone, bool kuehlfall)
{
    constexpr double kToleranz = 1;

    const double belag = zone.getRaumbauteilDaten()->getBelagWiderstand();
    const CFBHRasterdaten& raster = zone.getSystemDaten();
    // Edge zones are measured against the 15 K limit curve, all other zones against the 9 K curve.
    const double grenze = zone.kreisTyp == KreisTyp::Randzone ? raster.getGrenzkurve15K(belag, kuehlfall)
                                                              : raster.getGrenzkurve9K(belag, kuehlfall);
    const double ueberschreitung = zone.getMittlereWaermestromdichte(kuehlfall) - grenze;
    // A limit of about zero means that there is none to compare with; otherwise the whole output
    // would count as excess.
    if (isNearlyZero(grenze) || !ueberschreitet(ueberschreitung, kToleranz))
        return;
    addPruefWarnung(
        &zone, modulCode(kuehlfall),
        Format("Grenzleistung im %s wird um %.1f W überschritten"_tr, getFallName(kuehlfall), ueberschreitung));
}

void pruefeVorlauf(const CKreisZone& zone, const CBauteilElementFHK& bauteil, bool kuehlfall)
{
    const double vorlauf = zone.getFallDaten(kuehlfall).vorlaufTemperatur;
    // The sign is turned so that a positive value is a breach in both cases: a minimum of 16 with
    // a flow of 15.5 gives 0.5, a maximum of 45 with a flow of 47 gives 2.
    const double abweichung = kuehlfall ? bauteil.minVorlaufKuehlen - vorlauf : vorlauf - bauteil.maxVorlaufHeizen;
    if (!ueberschreitet(abweichung, kTemperaturToleranz))
        return;
    const CString text = kuehlfall ? "Minimale Vorlauftemperatur im Kühlfall wird um %.1fK unterschritten"_tr
                                   : "Maximale Vorlauftemperatur im Heizfall wird um %.1fK überschritten"_tr;
    addPruefWarnung(&zone, modulCode(kuehlfall), Format(text, abweichung));
}

void pruefeGrenzen(CKreisZone& zone)
{
    const CElexFKHRaum* raum = CElexFKHRaum::von(zone.getRaum());
    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    if (zone.kreisTyp == KreisTyp::Blindflaeche || !raum || !bauteil)
        return;

    for (const bool kuehlfall : {false, true}) {
        // A zone whose circuit is off, or that has none, has no temperatures to compare.
        const bool ausgelegt = zone.getKreisEingang() && isValueSet(zone.getFallDaten(kuehlfall).vorlaufTemperatur);
        if (!ausgelegt || !theApp.isFallAktiv(kuehlfall) || !raum->isFallAktiv(kuehlfall))
            continue;
        pruefeOberflaeche(zone, kuehlfall);
        pruefeGrenzleistung(zone, kuehlfall);
        pruefeVorlauf(zone, *bauteil, kuehlfall);
    }
    // Reached only by zones that passed the screening above; blind areas and zones without room or
    // build-up keep their flag.
    if (zone.anzahlMeldungen == 0)
        zone.pruefungOffen = false;
}

} // namespace

bool CKreisZone::check(int phase)
{
    if (phase == Phase::Pruefen)
        pruefeGrenzen(*this);
    // The base class runs in every phase and alone decides the result, so a warning does not make
    // the check return something else.
    return CProElement::check(phase);
}
