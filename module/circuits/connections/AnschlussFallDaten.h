#pragma once

#include "pendrix/Text.h"

/// The values of a circuit connection for one design case.
struct sAnschlussFallDaten
{
    double spreizung = 0;       ///< K, positive in both cases, the one designed with; stored
    bool spreizungFest = false; ///< The spread is the user's and the design keeps it; stored.
    /// K, as the user typed it; stored. It counts while the spread is fixed, and is designed with as far as the flow
    /// temperature allows, so that a higher flow temperature later gives the user's spread again.
    double vorgegebeneSpreizung = 0;

    // Results of the design
    double leistung = 0;                ///< W, of all zones towards the room
    double leistungHauptzonen = 0;      ///< W, the part of it from occupied and edge zones
    double leistungNachUnten = 0;       ///< W, of all zones towards the other side
    double massenstrom = 0;             ///< kg/h
    double vorlaufTemperatur = 0;       ///< °C
    double geschwindigkeit = 0;         ///< m/s, in the first zone
    double reynoldszahl = 0;            ///< in the first zone
    double druckverlustKreis = 0;       ///< mbar, of pipes and zones
    double druckverlustArmatur = 0;     ///< mbar, of the non-return valve or the fully open valve insert
    double pumpenDrehzahl = 0;          ///< 1/min, where the manifold has a pump per circuit
    bool massenstromErhoeht = false;    ///< Raised to reach turbulent flow.
    bool massenstromVerringert = false; ///< Reduced to keep the surface temperature limit.

    // Results of the manifold's presetting
    double druckverlustVentil = 0; ///< mbar, of the valve as set
    CString durchflussText;        ///< setting of the flow regulator
    CString voreinstellungText;    ///< presetting of the valve

    // The flow (VL) and return (RL) section of a connection below a Tichelmann connection
    double massenstromVL = 0;       ///< kg/h
    double massenstromRL = 0;       ///< kg/h
    double druckverlustVL = 0;      ///< mbar
    double druckverlustRL = 0;      ///< mbar
    double druckverlustSummeVL = 0; ///< mbar, of the flow line up to this circuit
    double druckverlustRestRL = 0;  ///< mbar, of the return line from this circuit on
    double geschwindigkeitVL = 0;   ///< m/s
    double geschwindigkeitRL = 0;   ///< m/s
    double rWertVL = 0;             ///< Pa/m
    double rWertRL = 0;             ///< Pa/m

    bool operator==(const sAnschlussFallDaten&) const = default;
};
