/*
 * Works out how elements are named and where they appear in the tree, which differs from the real
 * parent chain. Three types are roots, and hidden levels are skipped: parentInTree applies both
 * rules, and elementPath and shownInTree build on it. Labels are put together from the element on
 * each call, with fixed texts for two of the roots.
 */
#include "elements/ElementNames.h"

#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "koravel/elements/RaumBauteil.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

bool isRoot(const CProElement& element)
{
    const int type = element.getTyp();
    return type == ElementTyp::Projekt || type == ElementTyp::Kessel || type == ElementTyp::BauteilTabelle;
}

} // namespace

CString elementTypeName(int type)
{
    const CHtElementTypEntry* entry = getRegistry().findElementTyp(type);
    // A type that the registry does not know is named as the project.
    return entry ? entry->anzeigeName : "Projekt"_tr;
}

CString elementLabel(const CProElement& element)
{
    switch (element.getTyp()) {
    case ElementTyp::Projekt:
        return element.getName().isEmpty() ? "Gebäude"_tr : element.getName();
    case ElementTyp::Kessel:
        return "Anlage"_tr;
    case ElementTyp::BauteilTabelle:
        return "Bauteile"_tr;
    default:
        break;
    }
    // The name of a room component only repeats its size, as of the last time that a module looked at it.
    // It serves for a component that comes from a drawing, of which the host has no measures.
    if (const auto* component = dynamic_cast<const RaumBauteil*>(&element)) {
        // A positive area is shown with two decimals, so 12.5 gives 12.50 m². With an area of 0
        // the stored name stands in, and only if that is empty too does the label show 0.00 m².
        const bool measured = component->getFlaeche() > 0 || component->getName().isEmpty();
        const CString size = measured ? Format("%.2f m²", component->getFlaeche()) : component->getName();
        return getBauteilTypText(component->art, false) + "  " + size;
    }

    const bool isReference = getRegistry().refElementKlassen.contains(element.getTyp());
    // A reference takes its type name from the linked element but keeps its own designation.
    // Without a link it falls back to its own type name.
    const CProElement* referenced = isReference ? element.getVerknuepftesElement() : nullptr;
    const CString name = (referenced ? *referenced : element).getTypName().simplified();
    const CString designation = element.getBezeichnung();
    if (name.isEmpty())
        return (elementTypeName(element.getTyp()) + u' ' + designation).trimmed();
    // The groups of the component table are known by their names alone.
    const bool isGroup = element.getParentOfType(ElementTyp::BauteilTabelle) && element.getKurzbezeichnung().isEmpty();
    return isGroup ? name : (designation + "  " + name).trimmed();
}

CString elementPath(const CProElement& element, const CString& separator)
{
    // Built from the element upwards by prepending, and the root is left out. A room R on floor F
    // below the project gives F, the separator, then R.
    QStringList labels{elementLabel(element).simplified()};
    for (const CProElement* above = parentInTree(element); above && !isRoot(*above); above = parentInTree(*above))
        labels.prepend(elementLabel(*above).simplified());
    return labels.join(separator);
}

bool isHiddenInTree(const CProElement& element)
{
    // The building is hidden whatever its flags say, so its children appear directly below the
    // project.
    return element.getTyp() == ElementTyp::Gebaeude || (element.flags & ElementFlag::Verborgen) != 0;
}

CProElement* parentInTree(const CProElement& element)
{
    // A root answers null even if it has a real parent, which is what ends the upward loops over
    // the tree.
    if (isRoot(element))
        return nullptr;
    CProElement* parent = element.getParent();
    while (parent && isHiddenInTree(*parent))
        parent = parent->getParent();
    return parent;
}

CProElement& shownInTree(CProElement* element)
{
    if (element && isHiddenInTree(*element))
        element = parentInTree(*element);
    // Elements of the catalogue outside the component table have no place in the tree. The project
    // is answered for them, as for null, so the caller always gets an element.
    const bool inMaterialTables = element && element->getTyp() != ElementTyp::BauteilTabelle &&
                                  element->isBelow(getAktProjekt()->getBauteilKatalog()) &&
                                  !element->getParentOfType(ElementTyp::BauteilTabelle);
    return element && !inMaterialTables ? *element : *getAktProjekt();
}
