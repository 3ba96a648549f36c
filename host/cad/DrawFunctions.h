#pragma once

// The functions that draw and erase objects. Each gives no answer, and changes nothing, when the user cancels.

#include "cad/CadFunctions.h"

/// Places a manifold from its metadata tree. It takes the place of the one that the tree names.
CadAnswer drawManifold(CDrawing& drawing, const CNode& metadata);
/// The same in the BIM modeller, where the metadata tree comes with the family to place.
CadAnswer drawFamily(CDrawing& drawing, const CNode& product);
/// The answer names no object when the manifold is gone.
CadAnswer updateManifold(CDrawing& drawing, const CNode& metadata);

/// Draws what the update tree of a laying area holds and the drawing lacks, and answers like an update.
CadAnswer drawFhkElement(CDrawing& drawing, const CNode& update);
/// Draws a laying area, without asking, in the room where the one that the request is named after was erased.
CadAnswer autoGenerateIsoArea(CDrawing& drawing, const CNode& request);
/// Erases the object that the tree names; a laying area takes its pipe areas with it.
CadAnswer deleteFhkElement(CDrawing& drawing, const CNode& element);
/// Asks for a laying area and the length of a further expansion joint in it.
CadAnswer drawExpansionJoint(CDrawing& drawing, const CNode& request);

/// Asks for manifolds and laying areas, and describes them with their circuits.
CadAnswer selectFhkElements(CDrawing& drawing, const CNode& request);

/// Asks for the circuit that a feed line is to begin at.
CadAnswer selectCircuit(CDrawing& drawing, const CNode& request);
/// Asks for the laying areas that the line crosses and for its end, and draws a pipe area in each.
CadAnswer drawFeedLine(CDrawing& drawing, const CNode& request);
