#pragma once

/// The characteristic value K_H of a heated surface in W/(m²K): its heat flux density per kelvin of mean
/// over-temperature. Lengths in m, resistances in m²K/W, conductivities in W/(mK). No result is infinite or NaN.
namespace En1264 {

struct Rohr
{
    double aussendurchmesser = 0; ///< d_a
    double wandstaerke = 0;       ///< s_R
    double lambda = 0;            ///< λ_R
    double mantelDurchmesser = 0; ///< d_M; equal to d_a without a sheath
    double mantelLambda = 0;      ///< λ_M
};

/// What lies between the pipes and the floor covering.
struct Ueberdeckung
{
    double dicke = 0;      ///< s_u
    double widerstand = 0; ///< R_u

    /// λ_E; 0 without a cover.
    double lambda() const { return widerstand > 0 ? dicke / widerstand : 0.0; }
};

struct Lamelle
{
    double dicke = 0;  ///< s_WL
    double breite = 0; ///< L
    double lambda = 0; ///< λ_WL
};

/// The maker's corrections from testing the system.
struct Korrektur
{
    double exponent = 1; ///< n, of the characteristic curve
    double a = 1;        ///< The computed value is multiplied by a^b.
    double b = 1;
};

struct Aufbau
{
    Rohr rohr;
    Ueberdeckung ueberdeckung;
    Lamelle lamelle;        ///< Type B only.
    double lambdaBeton = 0; ///< λ_b of the layer that holds the pipes; type E only.
    Korrektur korrektur;
};

/// The coefficients of the last calculation, in the symbols of EN 1264-2, kept to be shown.
struct Kennwerte
{
    double teilung = 0; ///< T
    double B0 = 0;
    double B = 0;
    double aB = 0;
    double aT = 0;
    double mT = 0;
    double aU = 0;
    double produkt = 0; ///< Π a_i^m_i

    // Types A and C.
    double suStern = 0; ///< s_u*
    double mU = 0;
    double aD = 0;
    double mD = 0;

    // Type B: "Voll" is a lamella as wide as the spacing (L = T), "Ohne" is none (L = 0).
    double bU = 0;
    double kWLVoll = 0;
    double kWLOhne = 0;
    double aWLVoll = 0;
    double aWLOhne = 0;
    double aWL = 0;
    double aK = 0;

    // Limit curve.
    double BG = 0;
    double nG = 0;
    double qG9K = 0;  ///< W/m², surface 9 K above the room
    double qG15K = 0; ///< W/m², surface 15 K above the room
};

/// Resistance of a layer. One whose conductivity is not known counts as 0.
inline double schichtWiderstand(double dicke, double lambda)
{
    return lambda > 0 ? dicke / lambda : 0.0;
}

/// Pipes in the screed (EN 1264-2, types A and C).
double berechneNasssystem(const Aufbau& aufbau, double teilung, double belagWiderstand, Kennwerte& werte);

/// Pipes below the screed, with heat-conducting lamellae (EN 1264-2, type B).
double berechneTrockensystem(const Aufbau& aufbau, double teilung, double belagWiderstand, Kennwerte& werte);

/// Pipes in a massive layer (EN 15377, resistance method, type E). `seitenWiderstand` reaches from the plane of the
/// pipes to the air on the side asked for.
double berechneBetonkern(const Aufbau& aufbau, double teilung, double seitenWiderstand);
/// R_w, between water and pipe wall.
double berechneRW(const Rohr& rohr, double teilung);
/// R_r, of the pipe wall.
double berechneRR(const Rohr& rohr, double teilung);
/// R_x, between pipe wall and the plane of the pipes.
double berechneRX(const Rohr& rohr, double teilung, double lambdaBeton);

/// K_H at any resistance from its values without covering and at 0.15 m²K/W: 1/K_H is a straight line (EN 1264-5).
double kennwertBeiWiderstand(double ohneBelag, double beiMaxBelag, double widerstand);

} // namespace En1264
