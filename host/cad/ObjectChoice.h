#pragma once

// How the objects of the drawing are shown to the user, who picks from a list where a CAD would ask for a click.

#include "cad/Drawing.h"
#include "pendrix/User.h"

#include <functional>
#include <optional>

/// The headings of the columns that `objectColumns` fills.
QStringList objectColumnTitles();
/// Handle, kind and a short description.
QStringList objectColumns(const CDrawing& drawing, const DrawingObject& object);
/// The same as a row to pick, with the handle as its key.
ChoiceItem choiceItem(const CDrawing& drawing, const DrawingObject& object);

using ObjectFilter = std::function<bool(const DrawingObject&)>;

/// Lets the user pick among the objects that pass the filter. Empty when cancelled.
std::vector<DrawingObject*> pickObjects(const CDrawing& drawing, const QString& prompt, const ObjectFilter& filter,
                                        bool multiple);
/// Lets the user pick one object of the given types. Null when cancelled.
DrawingObject* pickObject(const CDrawing& drawing, const QString& prompt, const QStringList& types);
/// Lets the user say in which room something is drawn: null for outside all rooms, nothing when cancelled.
std::optional<const DrawingObject*> pickRoom(const CDrawing& drawing, const QString& prompt,
                                             const DrawingObject* suggested = nullptr);
/// Asks for the length in m of a line that a CAD would let the user draw. Nothing when cancelled.
std::optional<double> askForLength(const QString& caption);

/// Lets the user pick one of the lengths (m) or areas (m²) that the objects have. The key of a choice is the handle, a
/// colon and the name of the value.
std::optional<double> pickLength(const CDrawing& drawing);
std::optional<double> pickArea(const CDrawing& drawing);
