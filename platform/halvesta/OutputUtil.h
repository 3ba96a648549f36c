#pragma once

#include "pendrix/Text.h"

class CNode;

/// The results that every circuit zone shows in the drawing. Lengths in m, the area in m².
struct FhkBasisInfo
{
    double rohrlaenge = 0;
    double flaeche = 0;
    CString verlegeabstand;
    double kreislaenge = 0; ///< The whole pipe length of the zone's connection.
    double anbindelaenge = 0;
    CString systemName;
};

extern "C" void halvestaAddBaseInfo(CNode* attributes, const FhkBasisInfo* info);

namespace tavFhkOutputUtil {

/// Adds one attribute node for each value to a node "Attributes".
inline void addAttributeNodesBaseInfo(CNode& attributes, const FhkBasisInfo& info)
{
    halvestaAddBaseInfo(&attributes, &info);
}

} // namespace tavFhkOutputUtil
