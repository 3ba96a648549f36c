#pragma once

class CBauteilElementFHK;
class CKreisEingang;

/// No laying area is divided into more circuits than this; the check reports those that are still too long.
inline constexpr int kMaxKreiseJeFlaeche = 500;

/// A designed circuit beside the limits of its system.
struct KreisGrenzen
{
    KreisGrenzen(const CKreisEingang& anschluss, const CBauteilElementFHK& bauteil, bool kuehlfall);

    double laenge;          ///< m, with the connection line
    double maxLaenge;       ///< m
    double druckverlust;    ///< whole mbar
    double maxDruckverlust; ///< whole mbar
    double pumpenDrehzahl;  ///< 1/min

    bool zuLang() const { return laenge > maxLaenge; }
    bool druckZuHoch() const { return druckverlust > maxDruckverlust; }
    bool pumpeZuSchnell() const;
};
