#pragma once

#include "koravel/CadKeys.h"
#include "pendrix/Node.h"

/// The element whose drawing object a node of the CAD side's answer names, or null.
inline CProElement* elementZu(const CNode& node)
{
    return findElementByCADKey(node.GetStrLeafValue("elementId"));
}
