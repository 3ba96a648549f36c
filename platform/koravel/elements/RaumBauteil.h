#pragma once

#include "koravel/HtWert.h"
#include "koravel/elements/HostElement.h"

#include <span>

namespace RaumbauteilArt {
inline constexpr int Aussenfenster = 1;
inline constexpr int Aussentuer = 2;
inline constexpr int Aussenwand = 3;
inline constexpr int Dach = 4;
inline constexpr int Innenfenster = 5;
inline constexpr int Innentuer = 6;
inline constexpr int Innenwand = 7;
inline constexpr int Fussboden = 8;
inline constexpr int Decke = 9;
inline constexpr int Dachfenster = 13;

constexpr bool istWand(int art)
{
    return art == Aussenwand || art == Innenwand;
}

/// A ceiling or a roof.
constexpr bool istDecke(int art)
{
    return art == Decke || art == Dach;
}

/// A floor, a ceiling or a roof.
constexpr bool istWaagerecht(int art)
{
    return art == Fussboden || istDecke(art);
}

constexpr bool istOeffnung(int art)
{
    return art == Aussenfenster || art == Aussentuer || art == Innenfenster || art == Innentuer || art == Dachfenster;
}
} // namespace RaumbauteilArt

/// What lies behind a room component. These are the kinds that the host's own form offers.
namespace NachbarArt {
inline constexpr int Aussenluft = 0;
inline constexpr int Unbeheizt = 1;
inline constexpr int Erdreich = 2;
inline constexpr int Beheizt = 3;
inline constexpr int AndereNutzung = 15;
} // namespace NachbarArt

struct BauteilArtInfo
{
    int art;
    const char* kuerzel;
    const char* text; ///< untranslated
    int nachbarArt;   ///< of a new component
};

std::span<const BauteilArtInfo> getBauteilArten();
/// The kind's short code ("FB") or its name ("Fußboden"), translated; empty for an unknown kind.
CString getBauteilTypText(int art, bool kurz);

/// A floor, wall, ceiling or roof of a room, or an opening in one of them.
class RaumBauteil : public CHostElement
{
public:
    int art = RaumbauteilArt::Fussboden;
    int anzahl = 1;
    CHtWert breite{WertArt::Laenge}; ///< "b"; of a wall its length
    CHtWert laenge{WertArt::Laenge}; ///< "h/l"; of a wall its height
    double flaeche = 0;              ///< m², as last entered; see getFlaeche
    int nachbarArt = NachbarArt::Beheizt;
    CString himmelsrichtung;
    std::array<double, 2> temperierteFlaeche{}; ///< m² that are heated, and cooled; written by the module

    RaumBauteil() : CHostElement(ElementTyp::Raumbauteil) {}

    /// Sets the kind, with the neighbour that is usual for it.
    void setArt(int neueArt);
    /// The area that was entered for a surface of another shape; else width × length when both are above 0, else the
    /// area last entered.
    double getFlaeche() const;
    /// Whether the area counts whatever width and length are.
    bool isFlaecheEingegeben() const { return (flags & ElementFlag::FlaecheEingegeben) != 0; }
    void setFlaecheEingegeben(bool an);
    /// The length of a wall.
    double getLaengeWert() const { return breite.getValue(); }
    int getNachbarArt() const { return nachbarArt; }
    /// The kind's short code.
    CString getTypText() const { return getBauteilTypText(art, true); }
    const CString& getHimmelsrichtung() const { return himmelsrichtung; }

    CString getBezeichnung() const override { return getTypText(); }
    /// The room answers for its temperatures.
    double getWert(int wertId, double fallback = 0) const override;
    bool setWert(int wertId, double wert) override;
    void refreshState() override;

protected:
    void felder(CProAttBase& io) override;

private:
    double m_wertFussboden = 0;
};
