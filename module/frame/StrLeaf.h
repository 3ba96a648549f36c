#pragma once

#include "pendrix/Node.h"
#include "pendrix/Text.h"

/// The text of a leaf directly on the node, or the default when there is no such leaf.
inline CString getStrLeaf(const CNode& node, const CString& leafName, const CString& defaultText = {})
{
    return node.GetStrLeafValue(leafName, 1, defaultText);
}
