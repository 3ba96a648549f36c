#pragma once

#include "koravel/HtWert.h"
#include "koravel/elements/HostElement.h"

namespace NutzungsArt {
inline constexpr int Bad = 4;
inline constexpr int Wohnen = 36;
} // namespace NutzungsArt

/// A room. The arrays hold the heating value, then the cooling value.
class Raum : public CHostElement
{
public:
    static constexpr double kLastUnbekannt = -1;

    CHtWert breite{WertArt::Laenge};     ///< inner plan dimension "b"
    CHtWert laenge{WertArt::Laenge};     ///< inner plan dimension "l"
    CHtWert hoehe{WertArt::Laenge, 2.5}; ///< clear height
    double flaeche = 0;                  ///< m², as last entered; see getFlaeche

    // The outer measures, which are those of the floor; m and m².
    double bodenBreite = 0;
    double bodenLaenge = 0;
    double bodenFlaeche = 0;

    CHtWert temperatur{WertArt::Temperatur, 20};
    CHtWert kuehlTemperatur{WertArt::Temperatur, 26};
    int nutzungsArt = NutzungsArt::Wohnen;

    std::array<double, 2> berechneteLast{kLastUnbekannt, kLastUnbekannt}; ///< W, from a load calculation
    std::array<double, 2> lastManuell{};                                  ///< W; 0 for none
    std::array<double, 2> spezifischeLast{};                              ///< W/m², where neither is known
    double leistungHeizkoerper = 0;                                       ///< W

    Raum() : CHostElement(ElementTyp::Raum) {}

    /// The area that was entered for a room of another shape; else width × length when both are above 0, else the
    /// area last entered.
    double getFlaeche() const;
    /// The same for the outer measures; the inner area when there are none.
    double getGrundflaeche() const;
    double getHoehe() const { return hoehe.getValue(); }
    /// Whether the area counts whatever width and length are, as for a room that is no rectangle.
    bool isFlaecheEingegeben() const { return (flags & ElementFlag::FlaecheEingegeben) != 0; }
    void setFlaecheEingegeben(bool an);
    /// Sets the inner measures, and whether the area counts before them. The outer ones, and the floors, ceilings and
    /// roofs that cover the room, follow.
    void setMasse(double neueBreite, double neueLaenge, double neueFlaeche, bool flaecheEingegeben = false);

    const CHtWert& getHeizTemperatur() const { return temperatur; }
    const CHtWert& getKuehlTemperatur() const { return kuehlTemperatur; }
    void setHeizTemperatur(const CHtWert& wert) { temperatur = wert; }
    void setKuehlTemperatur(const CHtWert& wert) { kuehlTemperatur = wert; }
    CHtWert& getTemperatur(bool kuehlung) { return kuehlung ? kuehlTemperatur : temperatur; }
    const CHtWert& getTemperatur(bool kuehlung) const { return kuehlung ? kuehlTemperatur : temperatur; }

    double getLastManuell(bool kuehlung) const { return lastManuell[kuehlung]; }
    void setLastManuell(double last, bool kuehlung) { lastManuell[kuehlung] = last; }
    /// Whether the room still waits for its heating load: it has neither a calculated nor a manual one.
    bool hatHeizlastBerechnung() const { return getWert(WertId::Heizlast) < 0; }
    bool istBad() const { return nutzungsArt == NutzungsArt::Bad; }

    /// A fingerprint of what the drawing knows of a room: number, name and temperatures.
    CString getCurrentCADKey() const;
    /// The fingerprint as of the last exchange with the drawing.
    const CString& getLastSavedCADKey() const { return m_cadStand; }
    void saveCADKey(const CString& key) { m_cadStand = key; }

    /// A room number from the drawing, such as "1.02", takes the place of the plain number.
    CString getNummer() const override;
    double getWert(int wertId, double fallback = 0) const override;

protected:
    void felder(CProAttBase& io) override;

private:
    CString m_cadStand;
};
