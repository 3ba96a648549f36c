/*
 * Calculates K_H for a raster entry and the thermal resistances of a layered build-up.
 * calcAusSchichtaufbau sums the layers through SchichtSummen and stores the results in the
 * element; calcLeistung answers from a stored curve or computes from those members, so changed
 * layers have to be summed before it is asked. berechneKennlinie fills a curve by calling
 * calcLeistung at each support point. Cooling is converted from heating, and ceilings and walls
 * from the heated floor, while type E has its own path without a curve. `kennwerte` is shared by
 * these methods and is overwritten as they compute.
 */
#include "model/buildup/BauteilElementFHK.h"

#include "pendrix/UnitFactors.h"

#include <utility>

using En1264::schichtWiderstand;

namespace {

/// A resistance in m²K/W for heating and for cooling.
using FallWiderstand = std::array<double, 2>;

// One pair of resistances for each kind of surface, indexed false for heating and true for
// cooling.
struct FlaechenWiderstaende
{
    FallWiderstand boden;
    FallWiderstand decke;
    FallWiderstand wand;

    // A kind that is not listed gets zeros and so adds no resistance.
    FallWiderstand fuer(int art) const
    {
        switch (art) {
        case BauteilArt::Boden:
            return boden;
        case BauteilArt::Decke:
            return decke;
        case BauteilArt::Wand:
            return wand;
        default:
            return {};
        }
    }
};

/// What a surface adds to the heat transfer resistance of a heated floor (EN 1264-5).
constexpr FlaechenWiderstaende kUmrechnung = {{0, 0.0613}, {0.0613, 0}, {0.0324, 0.0324}};

// Heat transfer resistances between a surface and the air.
constexpr FallWiderstand kUebergangRaum = {0.089, 0.111};
constexpr FallWiderstand kUebergangAussenluft = {0.04, 0.04};
// Chosen by the element's own surface, although it describes the back. A heating floor loses heat
// downwards through its back, hence 0.17; a cooling floor draws it upwards, hence 0.10.
constexpr FlaechenWiderstaende kUebergangNachbarraum = {{0.17, 0.10}, {0.10, 0.17}, {0.13, 0.13}};
// Written as reciprocals of heat transfer coefficients in W/(m²K): 1 / 10.8 is about 0.093 m²K/W
// for a heating floor, 1 / 6.0 about 0.167 for a heating ceiling.
constexpr FlaechenWiderstaende kUebergangBetonkern = {{1 / 10.8, 1 / 7.0}, {1 / 6.0, 1 / 10.8}, {1 / 8.0, 1 / 8.0}};
/// The back of an activated floor is a ceiling, and the other way round.
constexpr FlaechenWiderstaende kUebergangBetonkernRueck = {kUebergangBetonkern.decke, kUebergangBetonkern.boden,
                                                           kUebergangBetonkern.wand};

FallWiderstand uebergangRaumseite(int systemTyp, int art)
{
    return systemTyp == SystemTyp::E ? kUebergangBetonkern.fuer(art) : kUebergangRaum;
}

FallWiderstand uebergangRueckseite(int systemTyp, int art, int daemmFall)
{
    switch (daemmFall) {
    case DaemmFall::Gleichartig:
        // In this case the back of a type E element counts as an active surface too, so the table
        // with floor and ceiling exchanged applies.
        return (systemTyp == SystemTyp::E ? kUebergangBetonkernRueck : kUebergangNachbarraum).fuer(art);
    case DaemmFall::NichtGleichartig:
    case DaemmFall::Unbeheizt:
        return kUebergangNachbarraum.fuer(art);
    case DaemmFall::Aussenluft:
        return kUebergangAussenluft;
    // For a case that is not listed the back consists of its layers alone.
    default:
        return {};
    }
}

// Heating and cooling share the layer sum and differ only in the surface resistance.
FallWiderstand operator+(double schichten, const FallWiderstand& uebergang)
{
    return {schichten + uebergang[false], schichten + uebergang[true]};
}

/// K_H after EN 1264-2; 0 for a type that it has no formula for.
double berechneNachNorm(int systemTyp, const En1264::Aufbau& aufbau, double teilung, double belag,
                        En1264::Kennwerte& werte)
{
    switch (systemTyp) {
    case SystemTyp::A:
    case SystemTyp::C:
        return En1264::berechneNasssystem(aufbau, teilung, belag, werte);
    case SystemTyp::B:
        return En1264::berechneTrockensystem(aufbau, teilung, belag, werte);
    default:
        return 0.0;
    }
}

/// Sums the layers of a build-up on both sides of its pipes.
class SchichtSummen
{
public:
    double gesamtDicke = 0;
    double belag = 0;
    bool hatBelag = false;
    En1264::Ueberdeckung ueberdeckung;
    double unten = 0; ///< The layers below the one that holds the pipes.
    double rueck = 0; ///< Those, and the holding layer's share.
    double lambdaBeton = 0;
    En1264::Lamelle lamelle;

    SchichtSummen(const CHtSchicht& aufbau, int daemmFall, int daemmOption, int richtung, bool betonkern)
        : m_noppenplatte(aufbau.findSchicht(SchichtArt::Noppenplatte)), m_richtung(richtung), m_betonkern(betonkern)
    {
        // The order of the list matters: until the pipe is met, layers count as cover, and
        // afterwards as back.
        for (const CHtSchicht* schicht : aufbau.getSchichten(daemmFall, daemmOption))
            addSchicht(*schicht);
    }

private:
    void addSchicht(const CHtSchicht& schicht)
    {
        const double lambda = schicht.getLambda(m_rohrErreicht ? -m_richtung : m_richtung);
        // Only whole layers add to the total, because the parts inside a layer lie within its
        // thickness.
        gesamtDicke += schicht.dicke;

        if (schicht.art == SchichtArt::Belag)
            addBelag(schicht.dicke, lambda);
        else if (schicht.art == SchichtArt::Lamelle)
            lamelle = {schicht.dicke, schicht.breite, lambda};
        else if (m_rohrErreicht)
            addRueckseite(schicht);
        else
            addUeberdeckung(schicht, lambda);

        // By now the holding layer has normally been added as cover, which addRohr corrects. Were
        // the parts visited first, `m_rohrErreicht` would already be set and the layer would be
        // booked as back.
        for (const auto& teil : schicht.getSchichten()) {
            if (teil->art == SchichtArt::Rohr)
                addRohr(*teil, schicht, lambda);
            else if (teil->art == SchichtArt::Lamelle)
                lamelle = {teil->dicke, teil->breite, teil->getLambda(m_richtung)};
        }
    }

    void addBelag(double dicke, double lambda)
    {
        // A covering without thickness or conductivity is ignored. That avoids dividing by zero,
        // and `hatBelag` stays false, so the room's covering still applies.
        if (dicke > 0 && lambda > 0) {
            belag += dicke / lambda;
            hatBelag = true;
        }
    }

    void addUeberdeckung(const CHtSchicht& schicht, double lambda)
    {
        // addRohr later replaces the share of the last cover layer, which is normally the one that
        // holds the pipe.
        m_deckschicht = &schicht;
        ueberdeckung.dicke += schicht.dicke;
        ueberdeckung.widerstand += schichtWiderstand(schicht.dicke, lambda);
    }

    void addRueckseite(const CHtSchicht& schicht)
    {
        const double widerstand = schichtWiderstand(schicht.dicke, schicht.getLambda(m_richtung));
        unten += widerstand;
        rueck += widerstand;
    }

    /// The holding layer was counted whole as cover; only what lies above the pipe stays so.
    void addRohr(const CHtSchicht& rohr, const CHtSchicht& halter, double lambda)
    {
        m_rohrErreicht = true;
        const double darunter = rohr.getAbstandUnten();
        // For a 0.20 m layer with a 0.02 m pipe lying 0.09 m above its underside, 0.20 - (0.02 +
        // 0.09) = 0.09 m remain above the pipe.
        const double darueber = halter.dicke - (rohr.dicke + darunter);

        if (m_noppenplatte) {
            if (!m_deckschicht)
                return;
            const double lambdaEstrich = m_deckschicht->getLambda(m_richtung);
            // The studs take up part of the layer, so its conductivity is mixed by height. Studs
            // of 0.02 m in a layer of 0.06 m have a share of 1/3, and 1.2 and 0.3 W/(mK) mix to
            // 2/3 * 1.2 + 1/3 * 0.3 = 0.9.
            const double noppenAnteil =
                m_deckschicht->dicke > 0 ? m_noppenplatte->noppenHoehe / m_deckschicht->dicke : 0;
            const double lambdaGemischt =
                (1 - noppenAnteil) * lambdaEstrich + noppenAnteil * m_noppenplatte->noppenLambda;
            ersetzeUeberdeckung(m_deckschicht->dicke, lambdaEstrich, darueber, lambdaGemischt);
            rueck += schichtWiderstand(darunter, lambda);
        } else if (m_betonkern && halter.art == SchichtArt::Beton) {
            // The resistance method counts from the pipe's axis.
            lambdaBeton = lambda;
            // Half the pipe goes to each side, so both parts add up to the whole layer. In the
            // 0.20 m layer with the pipe 0.09 m above its underside, 0.01 + 0.09 = 0.10 m is cover
            // and the same is left for the back.
            ersetzeUeberdeckung(halter.dicke, lambda, rohr.dicke / 2 + darueber, lambda);
            rueck += schichtWiderstand(rohr.dicke / 2 + darunter, lambda);
        } else {
            // Mean over a strip of the surface: the material below the pipe, and the whole layer beside it.
            constexpr double kStreifen = 0.1;
            ersetzeUeberdeckung(halter.dicke, lambda, darueber, lambda);
            // A 0.05 m layer with a 0.016 m pipe 0.005 m above its underside gives (0.016 * 0.005
            // + 0.05 * 0.084) / 0.1 = 0.0428 m.
            rueck += schichtWiderstand((rohr.dicke * darunter + halter.dicke * (kStreifen - rohr.dicke)) / kStreifen,
                                       lambda);
        }
    }

    void ersetzeUeberdeckung(double alteDicke, double altesLambda, double neueDicke, double neuesLambda)
    {
        // Works with differences, so that cover layers added earlier keep their share. Replacing
        // 0.065 m by 0.045 m takes 0.02 m off the sum.
        ueberdeckung.dicke += neueDicke - alteDicke;
        ueberdeckung.widerstand +=
            schichtWiderstand(neueDicke, neuesLambda) - schichtWiderstand(alteDicke, altesLambda);
    }

    const CHtSchicht* m_noppenplatte;
    const CHtSchicht* m_deckschicht = nullptr;
    int m_richtung;
    bool m_betonkern;
    bool m_rohrErreicht = false;
};

/// The layers of an activated ceiling are listed from the top, like those of a floor: its room is at the far end.
bool liegtRaumUnten(const CBauteilElementFHK& bauteil)
{
    return bauteil.systemTyp == SystemTyp::E && bauteil.art == BauteilArt::Decke;
}

SchichtSummen summiereSchichten(const CBauteilElementFHK& bauteil, int daemmFall, int daemmOption)
{
    // This is the direction for the layers ahead of the pipes. In an activated ceiling those lie
    // above the pipes, away from the room, where heat from the pipes flows upwards.
    const int richtung = liegtRaumUnten(bauteil) ? Waermestrom::Aufwaerts : bauteil.getWaermestromRichtung();
    return {*bauteil.schichtaufbau, daemmFall, daemmOption, richtung, bauteil.systemTyp == SystemTyp::E};
}

} // namespace

double CBauteilElementFHK::calcLeistung(int rasterIndex, double belag, int daemmFall, int daemmOption, bool kuehlfall,
                                        bool raumseite, bool berechnen, bool intern)
{
    const CFBHRasterdaten& eintrag = getRasterDaten(rasterIndex);
    // The resistance depends on the insulation case and option, so type E is computed on each call
    // and its stored curve is not consulted.
    if (systemTyp == SystemTyp::E) {
        kennwerte.teilung = eintrag.getTeilung();
        const double seite = raumseite ? daemmung.getOptionWertB(daemmFall, daemmOption, kuehlfall)
                                       : daemmung.getOptionWertA(daemmFall, daemmOption, kuehlfall);
        return En1264::berechneBetonkern(aufbau, kennwerte.teilung, belag + seite);
    }
    if (!raumseite)
        return 0.0;

    // A catalogue curve is never recomputed, and without layers there is nothing newer to compute
    // from. An entry without a curve is calculated below even when neither flag is set.
    const bool neuRechnen = (berechnen || intern) && schichtaufbau && !kurveAusKatalog[kuehlfall];
    if (eintrag.hatKennlinie(kuehlfall) && !neuRechnen)
        return eintrag.getKennlinie(belag, kuehlfall);

    // Cooling is converted from heating, which may be a catalogue curve.
    const auto stuetzwert = [&](double widerstand) {
        // The cooling case calls back as heating with `intern` set. The recursion therefore ends
        // after one step, and no surface conversion is applied before the one for cooling.
        return kuehlfall ? calcLeistung(rasterIndex, widerstand, daemmFall, daemmOption, false, true, false, true)
                         : calcWaermestromdichte(eintrag.verlegeabstand, widerstand, daemmFall, daemmOption);
    };
    const double ohneBelag = stuetzwert(kBelagStuetzstellen.front());
    const double beiMaxBelag = stuetzwert(kBelagStuetzstellen.back());
    // Leaves `kennwerte` at the covering that was asked for.
    if (!kuehlfall && !intern)
        stuetzwert(belag);

    // The conversion acts like additional covering: a heated ceiling with a covering of 0.05 m²K/W
    // is evaluated at 0.05 + 0.0613 = 0.1113. `intern` asks for the floor's own value and adds
    // nothing.
    const double umrechnung = intern ? 0.0 : kUmrechnung.fuer(art)[kuehlfall];
    // With a covering of its own the system's curve is flat, and would swallow the conversion.
    if (belagAusAufbau && ohneBelag == beiMaxBelag && umrechnung > 0)
        return ohneBelag * getUmrechnungsFaktor(eintrag.getTeilung(), umrechnung);
    return En1264::kennwertBeiWiderstand(ohneBelag, beiMaxBelag, belag + umrechnung);
}

double CBauteilElementFHK::getUmrechnungsFaktor(double teilung, double umrechnung) const
{
    En1264::Kennwerte probe;
    // Computed directly with the two support coverings, because calcWaermestromdichte would put
    // the layers' own covering in place of both. The local `probe` keeps `kennwerte` unchanged.
    const double ohneBelag = berechneNachNorm(systemTyp, aufbau, teilung, kBelagStuetzstellen.front(), probe);
    const double beiMaxBelag = berechneNachNorm(systemTyp, aufbau, teilung, kBelagStuetzstellen.back(), probe);
    const double mitBelag = En1264::kennwertBeiWiderstand(ohneBelag, beiMaxBelag, belagWiderstand);
    // A value of 4.0 with the added resistance against 5.0 without it gives 0.8. Where the system
    // type has no formula, the factor 1 avoids dividing by zero.
    return mitBelag > 0 ? En1264::kennwertBeiWiderstand(ohneBelag, beiMaxBelag, belagWiderstand + umrechnung) / mitBelag
                        : 1.0;
}

double CBauteilElementFHK::calcWaermestromdichte(int abstand, double belag, int daemmFall, int daemmOption)
{
    const double teilung = abstand / kMmProM;
    // A covering among the layers replaces the requested one, so the result then no longer depends
    // on `belag`.
    const double widerstand = belagAusAufbau ? belagWiderstand : belag;
    kennwerte.teilung = teilung;

    if (systemTyp == SystemTyp::E)
        return En1264::berechneBetonkern(aufbau, teilung,
                                         widerstand + daemmung.getOptionWertB(daemmFall, daemmOption, false));
    return berechneNachNorm(systemTyp, aufbau, teilung, widerstand, kennwerte);
}

void CBauteilElementFHK::berechneKennlinie(int rasterIndex, bool kuehlfall)
{
    // Without a curve calcLeistung computes; it must not see half of the new one.
    raster[rasterIndex].kennlinie[kuehlfall] = {};
    BelagKurve kurve{};
    // Runs backwards so that the heating computation at the first support point comes last and its
    // values remain in `kennwerte`. Testing before the decrement lets the unsigned index reach 0
    // and stop.
    for (std::size_t i = kurve.size(); i-- > 0;)
        kurve[i] = calcLeistung(rasterIndex, kBelagStuetzstellen[i], DaemmFall::Keiner, 0, kuehlfall);
    raster[rasterIndex].kennlinie[kuehlfall] = kurve;
}

En1264::Ueberdeckung CBauteilElementFHK::getUeberdeckung(int daemmFall, int daemmOption) const
{
    if (!schichtaufbau)
        return aufbau.ueberdeckung;
    // Sums the layers afresh instead of reading `aufbau`, which holds whichever case and option
    // was computed last.
    const SchichtSummen summen = summiereSchichten(*this, daemmFall, daemmOption);
    // The sums have booked the side away from the room as cover. With 0.30 m in total and 0.10 m
    // of it above the pipe axis, 0.20 m lie towards the room.
    if (liegtRaumUnten(*this))
        return {.dicke = summen.gesamtDicke - summen.ueberdeckung.dicke, .widerstand = summen.rueck};
    return summen.ueberdeckung;
}

void CBauteilElementFHK::calcAusSchichtaufbau(int daemmFall, int daemmOption)
{
    if (!schichtaufbau)
        return;

    const SchichtSummen summen = summiereSchichten(*this, daemmFall, daemmOption);
    // Values computed from the previous layers no longer apply.
    kennwerte = {};
    belagWiderstand = summen.belag;
    belagAusAufbau = summen.hatBelag;
    aufbau.ueberdeckung = summen.ueberdeckung;
    aufbau.lamelle = summen.lamelle;
    aufbau.lambdaBeton = summen.lambdaBeton;
    widerstandUnten = summen.unten;

    double zumRaum = summen.ueberdeckung.widerstand;
    double zurRueckseite = summen.rueck;
    if (liegtRaumUnten(*this)) {
        // Exchanged before the surface resistances are added, so that each of them joins its own
        // side.
        std::swap(zumRaum, zurRueckseite);
        aufbau.ueberdeckung.dicke = summen.gesamtDicke - summen.ueberdeckung.dicke;
    }
    // The covering is not part of this sum; it stays apart in `belagWiderstand`.
    widerstandOben = zumRaum + uebergangRaumseite(systemTyp, art);
    widerstandRueck = zurRueckseite + uebergangRueckseite(systemTyp, art, daemmFall);
}
