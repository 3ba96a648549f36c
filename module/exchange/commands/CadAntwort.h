#pragma once

#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "pendrix/Node.h"

/// The element whose drawing object a node of the CAD side's answer names, or null.
inline CProElement* elementZu(const CNode& node)
{
    return findElementByCADKey(getStrLeaf(node, "elementId"));
}
