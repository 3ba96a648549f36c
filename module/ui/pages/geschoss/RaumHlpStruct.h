#pragma once

class CElexFKHRaum;
class CElexFKHRaumbauteil;
class Raum;
class RaumBauteil;

/// One room as the storey page lists it and quick design takes it. It owns nothing.
struct RaumHlpStruct
{
    static constexpr double kLaengeVariiert = -1;

    /// Reads the floor, its edge zones and the connection length off the room.
    explicit RaumHlpStruct(Raum& raum);

    Raum* pRaum;
    CElexFKHRaum* pRaumDaten;
    RaumBauteil* pFussboden = nullptr;
    CElexFKHRaumbauteil* pFussbodenDaten = nullptr;
    double dAnbindelaenge = 0;    ///< m, common to the room's circuits; 0 for none
    double dRandzonenFlaeche = 0; ///< m², of the floor
};

// The room's inner measures, in m and m². The floor follows, and keeps what it differs from them by.

void setRaumBreite(RaumHlpStruct& zeile, double breite);
void setRaumLaenge(RaumHlpStruct& zeile, double laenge);
/// The room has no width and no length afterwards.
void setRaumFlaeche(RaumHlpStruct& zeile, double flaeche);
