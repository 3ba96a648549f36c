/*
 * Adds nothing but its type; the flow temperatures come from the base class.
 */
#pragma once

#include "koravel/elements/VorlaufElement.h"

class CMischerElement : public CVorlaufElement
{
public:
    CMischerElement() : CVorlaufElement(ElementTyp::Mischer) {}
};
