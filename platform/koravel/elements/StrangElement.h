#pragma once

#include "koravel/HtZahlText.h"
#include "koravel/elements/VorlaufElement.h"

class CStrangElement : public CVorlaufElement
{
public:
    CHtZahlText alteVorlaufTemperatur; ///< where projects of the older format kept their manifolds' flow temperature

    CStrangElement() : CVorlaufElement(ElementTyp::Strang) {}

protected:
    void felder(CProAttBase& io) override
    {
        CVorlaufElement::felder(io);
        io(alteVorlaufTemperatur);
    }
};
