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

    /// Removes the parts of the building that hold no room, such as the one of a new project.
    void entferneLeereGebaeudeteile();

protected:
    void felder(CProAttBase& io) override { io(m_vorlauf); }

private:
    std::array<double, 2> m_vorlauf{45, 16};
};
