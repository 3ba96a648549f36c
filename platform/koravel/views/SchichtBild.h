#pragma once

#include "koravel/SchichtGrafik.h"

#include <QFrame>

#include <functional>

class CBauteilElementForSchichtView;

/// The section through a component's layers, in the host's current insulation case and option.
class SchichtBild : public QFrame
{
public:
    SchichtBild();

    /// Shows the component with that id and frames the layer in that row of its list.
    void zeige(int bauteilId, int zeile);

    /// Gets the row of a layer that was clicked.
    std::function<void(int zeile)> onSchichtGewaehlt;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const CBauteilElementForSchichtView* bauteil() const;
    std::vector<CtavSpriteImg> sprites() const;

    int m_bauteilId = 0;
    int m_zeile = -1;
};
