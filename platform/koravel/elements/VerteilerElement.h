#pragma once

#include "koravel/elements/VorlaufElement.h"

/// A heating manifold.
class CVerteilerElement : public CVorlaufElement
{
public:
    int zugeordneteEbeneId = 0; ///< the storey or flat it belongs to, where its material is booked; 0 for none

    explicit CVerteilerElement(int typ = ElementTyp::Verteiler) : CVorlaufElement(typ) {}

    /// The outlets taken, those of radiators included.
    int getAnzahlKreise() const;
    int getAnzahlHeizkoerper() const;
    /// The total medium flow in kg/h.
    double getMassenstrom(bool kuehlung) const;

protected:
    void felder(CProAttBase& io) override;
};

class CKuehlverteilerElement : public CVerteilerElement
{
public:
    CKuehlverteilerElement() : CVerteilerElement(ElementTyp::Kuehlverteiler) {}
};

/// The manifolds of the open project, in tree order.
std::vector<CVerteilerElement*> alleVerteiler();
