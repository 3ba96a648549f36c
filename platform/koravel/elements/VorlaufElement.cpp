/*
 * Starts a plant part with the building's flow temperatures and answers queries for them. The
 * numbers are copied once, on construction, so a later change of the building's defaults does not
 * reach existing parts.
 */
#include "koravel/elements/VorlaufElement.h"

#include "koravel/HtProjekt.h"

CVorlaufElement::CVorlaufElement(int typ)
    : CHostElement(typ), m_vorlauf{CHtWert(WertArt::Temperatur), CHtWert(WertArt::Temperatur)}
{
    // Without an open project or a building, both values stay as CHtWert initialises them.
    const CGebaeude* gebaeude = getAktProjekt() ? getAktProjekt()->getGebaeude() : nullptr;
    if (!gebaeude)
        return;
    for (const bool kuehlung : {false, true})
        setVorlaufTemperatur(gebaeude->getDefaultVerteilerVorlaufTemperatur(kuehlung), kuehlung);
}

double CVorlaufElement::getWert(int wertId, double fallback) const
{
    if (wertId == WertId::VorlaufHeizen || wertId == WertId::VorlaufKuehlen)
        return getVorlaufTemperatur(wertId == WertId::VorlaufKuehlen);
    return CProElement::getWert(wertId, fallback);
}
