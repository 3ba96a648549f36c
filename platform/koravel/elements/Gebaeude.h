#pragma once

#include "koravel/elements/HostElement.h"

/// The building. Below it are always its parts, then storeys, flats, rooms and room components.
class CGebaeude : public CHostElement
{
public:
    CGebaeude();

    /// The flow temperature that a new manifold gets, in °C.
    double getDefaultVerteilerVorlaufTemperatur(bool kuehlung) const { return m_vorlauf[kuehlung]; }
    void setDefaultVerteilerVorlaufTemperatur(double temperatur, bool kuehlung) { m_vorlauf[kuehlung] = temperatur; }

    /// Gives a new project its hidden part with one storey and one flat.
    void legeErstenGebaeudeteilAn();
    /// Removes that part while it is the building's only one and still as it was made: the user has named, numbered,
    /// filled or assigned none of the three, and has added nothing to them.
    void entferneUnberuehrtenGebaeudeteil();

protected:
    void felder(CProAttBase& io) override { io(m_vorlauf); }

private:
    std::array<double, 2> m_vorlauf{45, 16};
};
