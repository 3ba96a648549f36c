#pragma once

#include "framework/Controls.h"

#include <functional>

class CProElement;

/// How the host's window names and pictures elements, for the trees in a module's dialogs.
struct ElementDarstellung
{
    std::function<CString(const CProElement&)> text;
    /// For the elements that have no image of a module.
    std::function<QIcon(const CProElement&)> bild;
};

ElementDarstellung& elementDarstellung();

/// The element as the project tree names it.
CString getElementText(const CProElement& element);

/// An image of a registered strip; a null icon for any other index. Image n of a strip is the resource `bild + n`.
QIcon getBaumBild(int index);
/// The module's image of the element, or else the host's.
QIcon getElementBild(const CProElement& element);

/// Adds the element and all below it, with the top level opened. Hidden elements show their children instead.
HTREEITEM fuelleElementBaum(CTreeCtrl<CProElement*>& tree, CProElement* wurzel);
