/*
 * Adds up what hangs directly below a manifold: outlets, radiators and medium flow. The figures
 * are taken from the children on each call and not stored, so they follow changes in the tree.
 * alleVerteiler looks up the manifolds below the plant's root and gives an empty list without a
 * project.
 */
#include "koravel/elements/VerteilerElement.h"

#include "koravel/HtProjekt.h"

namespace {

int sumOfOutlets(const std::vector<CProElement*>& elements)
{
    double sum = 0;
    for (const CProElement* element : elements)
        sum += element->getWert(WertId::Anzahl);
    // The counts arrive as doubles and are cut to an integer once, after summing.
    return truncateToInt(sum);
}

} // namespace

int CVerteilerElement::getAnzahlKreise() const
{
    return sumOfOutlets(children());
}

int CVerteilerElement::getAnzahlHeizkoerper() const
{
    return sumOfOutlets(children(ElementTyp::Heizkoerper));
}

double CVerteilerElement::getMassenstrom(bool kuehlung) const
{
    double sum = 0;
    for (const CProElement* child : children()) {
        // A connection answers for all its outlets, a radiator for one of its kind.
        const double count = child->getTyp() == ElementTyp::Heizkoerper ? child->getWert(WertId::Anzahl) : 1;
        // Two equal radiators of 30 kg/h and a connection of 100 kg/h give 160 kg/h.
        sum += count * child->getWert(WertId::massenstrom(kuehlung));
    }
    return sum;
}

void CVerteilerElement::felder(CProAttBase& io)
{
    CVorlaufElement::felder(io);
    io(zugeordneteEbeneId);
}

std::vector<CVerteilerElement*> alleVerteiler()
{
    const CProElement* anlage = getAktProjekt() ? getAktProjekt()->getAnlagenWurzel() : nullptr;
    return anlage ? anlage->descendants<CVerteilerElement>(ElementTyp::Verteiler) : std::vector<CVerteilerElement*>();
}
