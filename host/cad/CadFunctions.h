#pragma once

// The functions that the module calls by name, and what they have in common.

#include "cad/Drawing.h"
#include "drumvik/CadSide.h"

using CadAnswer = std::unique_ptr<CNode>;
using CadFunction = CadAnswer (*)(CDrawing& drawing, const CNode& parameter);

/// Null when that kind of CAD does not offer the function.
CadFunction findCadFunction(const QString& name, CadKind kind);

/// Applies the data sent with the known objects, then lists those that still exist and, when asked, all others.
CadAnswer getFullFhkNet(CDrawing& drawing, const CNode& request);
/// Writes each metadata tree below the request onto its object.
CadAnswer writeFhkResults(CDrawing& drawing, const CNode& request);
/// Writes one metadata tree onto its object; no answer when the object is gone.
CadAnswer writeMetaDataToElem(CDrawing& drawing, const CNode& metadata);
/// Applies the update tree of a laying area and answers what the drawing measures for it, its openings and its pipe
/// areas. What is not drawn is left out; no answer when the laying area is not.
CadAnswer updateFhkElement(CDrawing& drawing, const CNode& update);

/// Applies an update tree, without its children, to a laying area, and answers what the drawing measures for it.
CadAnswer updateLayingArea(DrawingObject& object, const CNode& update);
void applyPipeArea(DrawingObject& object, const CNode& update);
/// The answer to the tree of a pipe area.
CadAnswer measurePipeArea(const CDrawing& drawing, const DrawingObject& object, const CNode& update);

/// An answer whose "elementId" is the object's handle.
CadAnswer answerNaming(const DrawingObject& object);
/// Only the name is kept, so that the drawing does not depend on where the program is installed.
QString fileNameOf(const QString& path);
/// Writes the drawing data, attributes and extended data of a metadata tree onto an object.
void applyMetadata(DrawingObject& object, const CNode& metadata);
/// Replaces the object's parameters by the attribute nodes below the node.
void applyAttributes(DrawingObject& object, const CNode& attributes);
/// Keeps a leaf among the object's values, under the leaf's name.
void applyLeaf(DrawingObject& object, const CLeaf& leaf);
/// Adds a value of an object as a leaf; a missing value adds nothing.
void addValueLeaf(CNode& node, const QString& name, const QVariant& value);
