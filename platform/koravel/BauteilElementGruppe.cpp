#include "koravel/BauteilElementGruppe.h"

#include "koravel/BauteilElement.h"
#include "pendrix/Translation.h"

CBauteilElementGruppe::CBauteilElementGruppe() : CProElement(ElementTyp::BauteilGruppe)
{
    CProElement::setBezeichnung("Bauteilgruppe"_tr);
}

void CBauteilElementGruppe::initChild(CProElement* child)
{
    if (auto* bauteil = elementCast<CBauteilElement>(child))
        bauteil->nachAnlage();
    else
        CProElement::initChild(child);
}
