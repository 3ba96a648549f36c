#include "koravel/elements/Gebaeude.h"

#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "koravel/elements/VerteilerElement.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

CString ersterGeschossName()
{
    return "Erdgeschoss"_tr;
}

CString ersterWohnungName()
{
    return "Unbenannt"_tr;
}

/// What the element stores of its own, leaving out its id, its data objects and its children.
CProNodeBase eigeneDaten(CProElement& element)
{
    ProNodePtr node = element.saveToNode();
    node->kinder.clear();
    for (CProAttribut& record : node->attribute)
        if (record.name == CProElement::kIdentityRecord && !record.felder.empty())
            record.felder.front() = 0.0;
    return std::move(*node);
}

/// Whether the element stores no more than the first of its kind that is made anew under that name. Whether it is
/// shown does not count: that follows the project's settings.
bool istWieNeu(CProElement& element, const CString& name)
{
    const CRuntimeClass* klasse = getElementKlasse(element.getTyp());
    if (!klasse)
        return false;
    const std::unique_ptr<CProElement> neu = klasse->create<CProElement>();
    neu->nummer = 1;
    neu->setBezeichnung(name);
    neu->flags = (neu->flags & ~ElementFlag::Verborgen) | (element.flags & ElementFlag::Verborgen);
    return element.unclaimed.kinder.empty() && eigeneDaten(element) == eigeneDaten(*neu);
}

/// The only child, when it has the type.
CProElement* einzigesKind(const CProElement* parent, int typ)
{
    CProElement* kind = parent && parent->getChildCount() == 1 ? parent->getChild(0) : nullptr;
    return kind && kind->getTyp() == typ ? kind : nullptr;
}

} // namespace

CGebaeude::CGebaeude() : CHostElement(ElementTyp::Gebaeude) {}

void CGebaeude::legeErstenGebaeudeteilAn()
{
    CProElement* teil = createChild(ElementTyp::Gebaeudeteil);
    teil->flags |= ElementFlag::Verborgen;
    CProElement* geschoss = teil->createChild(ElementTyp::Geschoss);
    geschoss->setBezeichnung(ersterGeschossName());
    geschoss->createChild(ElementTyp::Wohnung)->setBezeichnung(ersterWohnungName());
}

void CGebaeude::entferneUnberuehrtenGebaeudeteil()
{
    CProElement* teil = einzigesKind(this, ElementTyp::Gebaeudeteil);
    CProElement* geschoss = einzigesKind(teil, ElementTyp::Geschoss);
    CProElement* wohnung = einzigesKind(geschoss, ElementTyp::Wohnung);
    if (!wohnung || wohnung->hasChildren())
        return;
    // A manifold that was given to the storey or the flat would keep the id of a level that is gone.
    const auto zugeordnet = [verteiler = getAktProjekt()->descendants<CVerteilerElement>()](const CProElement* ebene) {
        return std::ranges::count(verteiler, ebene->getId(), &CVerteilerElement::zugeordneteEbeneId) > 0;
    };
    if (zugeordnet(geschoss) || zugeordnet(wohnung) || !istWieNeu(*teil, {}) ||
        !istWieNeu(*geschoss, ersterGeschossName()) || !istWieNeu(*wohnung, ersterWohnungName()))
        return;
    removeChild(teil, true);
}
