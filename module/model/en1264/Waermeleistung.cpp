/*
 * Computes how much heat a heated floor or concrete core gives off per kelvin. The wet and the dry
 * calculation gather factors in Kennwerte, multiply them to a product, correct the coefficient B
 * for the pipe, and derive from both the slope K and the limit heat flux densities. The concrete
 * core instead adds resistances in series and inverts the sum. Degenerate input may produce
 * infinities or NaN on the way, which finiteOrZero turns into 0 at the end, so intermediate values
 * must not be relied on to be finite.
 */
#include "model/en1264/Waermeleistung.h"

#include "frame/Numeric.h"
#include "model/en1264/Interpolation.h"
#include "model/en1264/Koeffizienten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace En1264 {
namespace {

using std::numbers::pi;

// The reference floor and pipe of EN 1264-2.
constexpr double kAlphaBoden = 10.8;       // α
constexpr double kNormDicke = 0.045;       // s_u,0
constexpr double kNormLambda = 1.0;        // λ_u,0
constexpr double kNormTeilung = 0.075;     // T at which m_T is 0
constexpr double kNormDurchmesser = 0.020; // D at which m_D is 0
constexpr double kNormWandstaerke = 0.002; // s_R,0
constexpr double kNormRohrLambda = 0.35;   // λ_R,0
// 1 / 10.8 + 0.045 / 1.0 = 0.1376 m²K/W, the numerator of the covering factors. A floor equal to
// the reference therefore gets the factor 1.
constexpr double kNormWiderstand = 1 / kAlphaBoden + kNormDicke / kNormLambda;

constexpr double kB0Nass = 6.7;
constexpr double kB0Trocken = 6.5;

// Where the formulas hold.
constexpr double kMinTeilungNass = 0.05;
constexpr double kMaxTeilungNass = 0.375;
constexpr double kMaxTeilungTrocken = 0.45;
constexpr double kMinSuStern = 0.1;

/// Over-temperature of a peripheral zone (15 K) relative to that of an occupied zone (9 K): (15/9)^1.1.
constexpr double kRandzonenFaktor = 1.754;
constexpr double kMaxQ9K = 100.0;
// kMaxQ9K times kRandzonenFaktor, so the two caps keep the same ratio as the uncapped limits of a
// linear characteristic curve.
constexpr double kMaxQ15K = 175.4;

/// Resistance of a tube wall per metre, times π.
double wandTerm(double aussen, double innen, double lambda)
{
    // Equal diameters give ln 1 = 0, so a pipe without a sheath needs no special case in rohrTerm.
    return schichtWiderstand(std::log(aussen / innen), 2 * lambda);
}

double innendurchmesser(const Rohr& rohr)
{
    return rohr.aussendurchmesser - 2 * rohr.wandstaerke;
}

/// By how much pipe and sheath conduct worse than the reference pipe.
double rohrTerm(const Rohr& rohr)
{
    // The reference wall is taken at the outermost diameter, that of the sheath. For a bare pipe
    // of 20 mm with a 2 mm wall and 0.35 W/(mK), the wall terms cancel and B stays B0; a worse
    // conductor gives a positive result and lowers B.
    const double dM = rohr.mantelDurchmesser;
    return wandTerm(dM, rohr.aussendurchmesser, rohr.mantelLambda) +
           wandTerm(rohr.aussendurchmesser, innendurchmesser(rohr), rohr.lambda) -
           wandTerm(dM, dM - 2 * kNormWandstaerke, kNormRohrLambda);
}

/// System coefficient B for a pipe other than the reference pipe.
double systemKoeffizient(double B0, double produkt, double teilung, const Rohr& rohr)
{
    // Dividing by pi cancels the factor that wandTerm leaves in its result.
    return finiteOrZero(1 / (1 / B0 + 1.1 / pi * produkt * teilung * rohrTerm(rohr)));
}

/// Covering factor a_B of a wet system.
double belagFaktorNass(double belagWiderstand, double lambdaEstrich)
{
    // lambda() reports 0 where there is no cover; the factor 0 then brings the whole result to 0.
    if (lambdaEstrich == 0)
        return 0.0;
    return kNormWiderstand / (1 / kAlphaBoden + kNormDicke / lambdaEstrich + belagWiderstand);
}

/// a_WL of a lamella that covers the share x = L/T of the spacing.
double faktorSchmaleLamelle(double aWLVoll, double aWLOhne, double x)
{
    // The polynomial is 1 at x = 0 and 0 at x = 1, so the result runs from aWLOhne to aWLVoll. At
    // x = 0.5 it is 1 - 1.6 + 0.85 - 0.15 = 0.1: a lamella over half the spacing already brings 90
    // % of the gain.
    return aWLVoll - (aWLVoll - aWLOhne) * (1 - 3.2 * x + 3.4 * x * x - 1.2 * x * x * x);
}

/// Beyond the tables the output falls with the spacing.
double weiteTeilungFaktor(double teilung, double maxTeilung)
{
    return teilung > maxTeilung ? maxTeilung / teilung : 1.0;
}

/// The limit heat flux densities, where the characteristic curve of slope `steigung` meets the limit curve B_G, n_G.
void setzeGrenzwerte(Kennwerte& werte, double steigung, double K, double exponent)
{
    // Solves steigung * t = BG * t^nG for the over-temperature t. With BG = 100, nG = 0 and a
    // slope of 5 this is t = 20. A slope of 0 or nG = 1 has no usable solution and is caught by
    // finiteOrZero below.
    const double grenzUebertemperatur = std::pow(werte.BG / steigung, 1 / (1 - werte.nG));
    werte.qG9K = finiteOrZero(K * std::pow(grenzUebertemperatur, exponent));
    // The factor scales the over-temperature, not the flux, so it is raised to the exponent as
    // well.
    werte.qG15K = finiteOrZero(K * std::pow(kRandzonenFaktor * grenzUebertemperatur, exponent));
}

void setzeLamellenFaktoren(Kennwerte& werte, const Aufbau& aufbau, double T)
{
    constexpr double kBezugsLeitwert = 0.125;
    const Lamelle& lamelle = aufbau.lamelle;
    const double D = aufbau.rohr.mantelDurchmesser;

    werte.bU = Trocken::getFaktorBU(T);
    const double estrichLeitwert = werte.bU * aufbau.ueberdeckung.dicke * aufbau.ueberdeckung.lambda();
    // Lamella and cover conduct side by side, so their products of thickness and conductivity add
    // up.
    werte.kWLVoll = (lamelle.dicke * lamelle.lambda + estrichLeitwert) / kBezugsLeitwert;
    werte.kWLOhne = estrichLeitwert / kBezugsLeitwert;
    // Without a table value the number already in werte stays, which is 0 in a fresh Kennwerte.
    werte.aWLVoll = Trocken::getFaktorAWL(D, T, werte.kWLVoll).value_or(werte.aWLVoll);
    werte.aWLOhne = Trocken::getFaktorAWL(D, T, werte.kWLOhne).value_or(werte.aWLOhne);
    // A lamella wider than the spacing counts as one that fills it, which keeps x at 1 or below,
    // where the polynomial ends.
    werte.aWL = finiteOrZero(faktorSchmaleLamelle(werte.aWLVoll, werte.aWLOhne, std::min(lamelle.breite, T) / T));
}

} // namespace

double berechneNasssystem(const Aufbau& aufbau, double teilung, double belagWiderstand, Kennwerte& werte)
{
    // The coefficients are taken at the clamped spacing, while weiteTeilungFaktor further down
    // needs the real one. A spacing of 0.5 m is computed as 0.375 m and then multiplied by 0.375 /
    // 0.5 = 0.75.
    const double T = std::clamp(teilung, kMinTeilungNass, kMaxTeilungNass);
    const double R = belagWiderstand;
    const double su = aufbau.ueberdeckung.dicke;
    const double lambdaE = aufbau.ueberdeckung.lambda();

    werte.B0 = kB0Nass;
    if (R * lambdaE >= 0)
        werte.aB = belagFaktorNass(R, lambdaE);
    werte.aT = Nass::getFaktorAT(R);
    werte.aU = Nass::getFaktorAU(R, T);
    werte.aD = Nass::getFaktorAD(R, T);
    werte.suStern = std::max(0.5 * T, kMinSuStern);
    werte.mT = 1 - T / kNormTeilung;
    // Only the cover up to s_u* enters the exponent; the rest is added to K as a resistance below.
    // At T = 0.15 s_u* is 0.1, because half the spacing is less, and a cover of 0.045 gives mU =
    // 0.
    werte.mU = 100 * (kNormDicke - std::min(su, werte.suStern));
    werte.mD = 250 * (aufbau.rohr.aussendurchmesser - kNormDurchmesser);
    werte.produkt =
        werte.aB * std::pow(werte.aT, werte.mT) * std::pow(werte.aU, werte.mU) * std::pow(werte.aD, werte.mD);
    werte.B = systemKoeffizient(werte.B0, werte.produkt, T, aufbau.rohr);

    double K = werte.B * werte.produkt * std::pow(aufbau.korrektur.a, aufbau.korrektur.b);
    // The cover beyond s_u* acts as a plain resistance.
    if (su > werte.suStern)
        K = 1 / (1 / K + schichtWiderstand(su - werte.suStern, lambdaE));
    K = finiteOrZero(K * weiteTeilungFaktor(teilung, kMaxTeilungNass));

    werte.BG = Nass::getGrenzBG(su, lambdaE, T);
    werte.nG = Nass::getGrenzNG(su, lambdaE, T);
    // K serves as the slope too, so the limits include the maker's factor and the extra cover. The
    // caps can only be applied after this call, which overwrites both values.
    setzeGrenzwerte(werte, K, K, aufbau.korrektur.exponent);
    werte.qG9K = std::min(werte.qG9K, kMaxQ9K);
    werte.qG15K = std::min(werte.qG15K, kMaxQ15K);
    return K;
}

double berechneTrockensystem(const Aufbau& aufbau, double teilung, double belagWiderstand, Kennwerte& werte)
{
    constexpr int kIterationen = 4;
    const double T = teilung;
    const double Ru = aufbau.ueberdeckung.widerstand;

    werte.B0 = kB0Trocken;
    werte.aT = Trocken::getFaktorAT(Ru);
    werte.mT = 1 - T / kNormTeilung;
    if (Ru >= 0)
        werte.aU = kNormWiderstand / (1 / kAlphaBoden + Ru);
    werte.aK = Trocken::getFaktorAK(T);
    setzeLamellenFaktoren(werte, aufbau, T);

    const double ohneLamelle = werte.aU * std::pow(werte.aT, werte.mT) * werte.aK;
    const double ohneBelag = ohneLamelle * werte.aWL;
    const double fT = 1 + 0.44 * std::sqrt(T);
    // Captures by reference, so each call uses the current werte.B. That is what makes the loop
    // below converge step by step, and why aB is fetched again after it. Without a covering the
    // factor is 1 and the first pass is already final.
    const auto belagFaktor = [&] { return 1 / (1 + werte.B * ohneBelag * belagWiderstand * fT); };

    // a_B and B depend on each other.
    werte.B = werte.B0;
    for (int i = 0; i < kIterationen; ++i)
        werte.B = systemKoeffizient(werte.B0, belagFaktor() * ohneBelag, T, aufbau.rohr);
    werte.aB = belagFaktor();
    // A lamella factor of 0 would wipe out the product, so it is left out then; aB is 1 in that
    // case, since ohneBelag is 0.
    werte.produkt = werte.aB * (werte.aWL != 0 ? ohneBelag : ohneLamelle);

    const double steigung = werte.B * werte.produkt;
    const double K = finiteOrZero(steigung * std::pow(aufbau.korrektur.a, aufbau.korrektur.b) *
                                  weiteTeilungFaktor(T, kMaxTeilungTrocken));

    werte.BG = Trocken::getGrenzBG(T, werte.kWLVoll);
    werte.nG = Trocken::getGrenzNG(T, werte.kWLVoll);
    // Unlike in the wet system, the intersection uses the slope without the maker's factor and the
    // wide-spacing reduction; only K carries them.
    setzeGrenzwerte(werte, steigung, K, aufbau.korrektur.exponent);
    return K;
}

double berechneRW(const Rohr& rohr, double teilung)
{
    // Specific water flow times pipe length, taken as constant.
    constexpr double kDurchflussMalLaenge = 0.3;
    return std::pow(innendurchmesser(rohr) / kDurchflussMalLaenge, 0.87) * std::pow(teilung, 0.13) / (8 * pi);
}

double berechneRR(const Rohr& rohr, double teilung)
{
    // The division by pi completes wandTerm, and the spacing relates the resistance per metre of
    // pipe to the floor area.
    return teilung / pi * wandTerm(rohr.aussendurchmesser, innendurchmesser(rohr), rohr.lambda);
}

double berechneRX(const Rohr& rohr, double teilung, double lambdaBeton)
{
    // Positive only while the spacing exceeds pi times the pipe diameter, about 0.063 m for a 20
    // mm pipe.
    return schichtWiderstand(teilung * std::log(teilung / (pi * rohr.aussendurchmesser)), 2 * pi * lambdaBeton);
}

double berechneBetonkern(const Aufbau& aufbau, double teilung, double seitenWiderstand)
{
    const Rohr& rohr = aufbau.rohr;
    return finiteOrZero(1 / (berechneRW(rohr, teilung) + berechneRR(rohr, teilung) +
                             berechneRX(rohr, teilung, aufbau.lambdaBeton) + seitenWiderstand));
}

double kennwertBeiWiderstand(double ohneBelag, double beiMaxBelag, double widerstand)
{
    // Interpolates 1/K_H, not K_H. With 6 uncovered and 3 at the largest resistance, half that
    // resistance gives 6 / (1 + 1 * 0.5) = 4, not 4.5. If beiMaxBelag is 0, a positive resistance
    // yields 0.
    return finiteOrZero(ohneBelag / (1 + (ohneBelag / beiMaxBelag - 1) * widerstand / kBelagStuetzstellen.back()));
}

} // namespace En1264
