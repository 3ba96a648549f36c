#pragma once

#include "koravel/HtWert.h"
#include "koravel/elements/HostElement.h"

/// A part of the plant that sets the flow temperatures of what hangs below it. A new one takes the building's.
class CVorlaufElement : public CHostElement
{
public:
    explicit CVorlaufElement(int typ);

    /// °C
    double getVorlaufTemperatur(bool kuehlung) const { return m_vorlauf[kuehlung].getValue(); }
    double getVorlaufTemperaturHeizen() const { return getVorlaufTemperatur(false); }
    double getVorlaufTemperaturKuehlen() const { return getVorlaufTemperatur(true); }
    void setVorlaufTemperatur(double temperatur, bool kuehlung) { m_vorlauf[kuehlung].setValue(temperatur); }
    /// The value as the user entered it.
    CHtWert& vorlaufWert(bool kuehlung) { return m_vorlauf[kuehlung]; }

    double getWert(int wertId, double fallback = 0) const override;

protected:
    void felder(CProAttBase& io) override { io(m_vorlauf); }

private:
    std::array<CHtWert, 2> m_vorlauf;
};
