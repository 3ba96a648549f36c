#pragma once

#include <QPoint>

#include <optional>

class CProElement;

/// Offers the zones that can be added to the component of `element` (which may be null) and the components that can be
/// added to the room. Answers what was added, or null.
CProElement* zeigeRaumKontextMenue(CProElement* raum, CProElement* element, std::optional<QPoint> position,
                                   bool kuehlfall);
