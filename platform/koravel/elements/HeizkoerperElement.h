#pragma once

#include "koravel/elements/HostElement.h"

/// One or more equal radiators at a manifold or a mixer. The values are those of one radiator.
class CHeizkoerperElement : public CHostElement
{
public:
    double anzahl = 1;
    double leistung = 0;             ///< W
    double massenstrom = 0;          ///< kg/h
    double ruecklauftemperatur = 35; ///< °C
    double anbindelaenge = 0;        ///< m
    double wasserinhalt = 0;         ///< l

    CHeizkoerperElement() : CHostElement(ElementTyp::Heizkoerper) {}

    double getWert(int wertId, double fallback = 0) const override;

protected:
    void felder(CProAttBase& io) override
    {
        io(anzahl, leistung, massenstrom, ruecklauftemperatur, anbindelaenge, wasserinhalt);
    }
};
