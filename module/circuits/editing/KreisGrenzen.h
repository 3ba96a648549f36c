#pragma once

class CBauteilElementFHK;
class CKreisEingang;

/// A laying area that would need more circuits than this stays undivided, and the check reports it.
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
