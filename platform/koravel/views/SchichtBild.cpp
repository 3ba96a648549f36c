/*
 * Draws a component's layers as a cross-section and reports the row of a clicked layer. Only the
 * element's id and the row are kept; the element is looked up anew for each paint and click, so
 * nothing is drawn once it is gone. Painting and hit testing build their sprites through the same
 * function, which keeps clicks in line with the picture.
 */
#include "koravel/views/SchichtBild.h"

#include "koravel/BauteilElementForSchichtView.h"
#include "pendrix/UnitFactors.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SchichtBild::SchichtBild()
{
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void SchichtBild::zeige(int bauteilId, int zeile)
{
    m_bauteilId = bauteilId;
    m_zeile = zeile;
    update();
}

const CBauteilElementForSchichtView* SchichtBild::bauteil() const
{
    const auto* element = findElementById<CBauteilElementForSchichtView>(m_bauteilId);
    return element && element->schichtaufbau ? element : nullptr;
}

std::vector<CtavSpriteImg> SchichtBild::sprites() const
{
    constexpr int kRand = 12;
    constexpr double kMaxPixelProMm = 3;
    // Enough of the surface to cut two pipes.
    constexpr double kMinLaengeMm = 200;

    const CBauteilElementForSchichtView* element = bauteil();
    if (!element)
        return {};
    const QRectF bereich = contentsRect().adjusted(kRand, kRand, -kRand, -kRand);
    SchichtAnsicht ansicht{element->senkrecht, element->umgekehrt, kMaxPixelProMm, getAktDaemmFall(),
                           getAktDaemmOption()};

    // In an upright component the thickness runs across the widget, so width and height are
    // swapped and height() is the room for the thickness.
    const QSizeF platz = ansicht.senkrecht ? bereich.size().transposed() : bereich.size();
    // At least 1 mm, so that a build-up without thickness does not cause a division by zero.
    const double dickeMm = std::max(getAufbauDicke(*element->schichtaufbau, ansicht) * kMmProM, 1.0);
    // The tightest limit wins: 300 pixels for 200 mm of thickness give 1.5, and 400 pixels of
    // length give 2, so the scale is 1.5.
    ansicht.massstab = std::min({kMaxPixelProMm, platz.height() / dickeMm, platz.width() / kMinLaengeMm});
    return erzeugeSchichtSprites(*element->schichtaufbau, bereich, ansicht);
}

void SchichtBild::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (const CBauteilElementForSchichtView* element = bauteil()) {
        QPainter painter(this);
        zeichneSprites(painter, sprites(), element->getSchicht(m_zeile, getAktDaemmFall(), getAktDaemmOption()));
    }
}

void SchichtBild::mousePressEvent(QMouseEvent* event)
{
    const CHtSchicht* schicht = findSchichtBei(sprites(), event->position());
    // Sprites exist only for a component that was found, so bauteil() is not null after a hit.
    if (schicht && onSchichtGewaehlt)
        onSchichtGewaehlt(bauteil()->getSchichtZeile(schicht, getAktDaemmFall(), getAktDaemmOption()));
}
