#pragma once

// The section through a layered build-up, for the layer view and for print lists.

#include "pendrix/Text.h"

#include <QRectF>

#include <vector>

class CHtSchicht;
class QImage;
class QPainter;

/// Where a layer or part lies in a picture.
struct CtavSpriteImg
{
    CHtSchicht* schicht = nullptr;
    std::vector<QRectF> flaechen; ///< One for a layer; one for each pipe or lamella that is cut.
};

struct SchichtAnsicht
{
    bool senkrecht = false;
    bool umgekehrt = false;
    double massstab = 1; ///< Pixels per mm.
    int daemmFall = 0;
    int daemmOption = 0;
};

/// The thickness in m of the layers that the view shows.
double getAufbauDicke(const CHtSchicht& aufbau, const SchichtAnsicht& ansicht);

/// Stacks the layers in the middle of `bereich`, across its whole width (upright: height), in drawing order.
std::vector<CtavSpriteImg> erzeugeSchichtSprites(const CHtSchicht& aufbau, const QRectF& bereich,
                                                 const SchichtAnsicht& ansicht);

/// `auswahl` gets a coloured frame.
void zeichneSprites(QPainter& painter, const std::vector<CtavSpriteImg>& sprites, const CHtSchicht* auswahl = nullptr);

/// The topmost layer at a point, or null.
CHtSchicht* findSchichtBei(const std::vector<CtavSpriteImg>& sprites, QPointF punkt);

/// A picture as a value of a print data tree: a "data:" URL of a PNG file.
CString bitmapToText(const QImage& bild);
