#pragma once

#include "koravel/ProElement.h"

/// An element of the host that keeps its values in one record.
class CHostElement : public CProElement
{
public:
    using CProElement::CProElement;

    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;

protected:
    virtual void felder(CProAttBase& io) = 0;
};

/// An element of the host that has nothing but its name, its number and its children.
template <int Typ>
class CEinfachesElement : public CProElement
{
public:
    CEinfachesElement() : CProElement(Typ) {}
};
