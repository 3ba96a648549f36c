/*
 * Fills a tree control with a project element and everything below it. fuelleElementBaum inserts
 * the root, and the recursion then passes each item on as the parent of the next level; text and
 * icon are fetched as each element is inserted. The host's naming functions sit in one shared
 * object, so they must be set before a tree is filled to show in it.
 */
#include "koravel/views/ElementBaum.h"

#include "koravel/ProElement.h"
#include "koravel/Registry.h"
#include "pendrix/DynContextMenu.h"

namespace {

HTREEITEM insertElement(CTreeCtrl<CProElement*>& tree, CProElement& element, HTREEITEM parent)
{
    return tree.InsertItem(getElementText(element), &element, parent, getElementBild(element));
}

void insertChildren(CTreeCtrl<CProElement*>& tree, const CProElement& element, HTREEITEM item)
{
    // A hidden child passes on the item it was given, so its own children hang one level higher.
    for (CProElement* child : element.children())
        insertChildren(tree, *child, child->flags & ElementFlag::Verborgen ? item : insertElement(tree, *child, item));
}

} // namespace

ElementDarstellung& elementDarstellung()
{
    static ElementDarstellung darstellung;
    return darstellung;
}

CString getElementText(const CProElement& element)
{
    const auto& text = elementDarstellung().text;
    return text ? text(element) : (element.getBezeichnung() + ' ' + element.getTypName()).trimmed();
}

QIcon getBaumBild(int index)
{
    for (const CHtTreeImages& strip : getRegistry().baumBilder)
        if (index >= strip.basis && index < strip.basis + strip.anzahl)
            return resourceIcon(strip.bild + index - strip.basis);
    return {};
}

QIcon getElementBild(const CProElement& element)
{
    const QIcon eigenes = getBaumBild(element.getBildIndex());
    return eigenes.isNull() && elementDarstellung().bild ? elementDarstellung().bild(element) : eigenes;
}

HTREEITEM fuelleElementBaum(CTreeCtrl<CProElement*>& tree, CProElement* wurzel)
{
    if (!wurzel)
        return nullptr;
    HTREEITEM item = insertElement(tree, *wurzel, nullptr);
    insertChildren(tree, *wurzel, item);
    tree.Expand(item);
    return item;
}
