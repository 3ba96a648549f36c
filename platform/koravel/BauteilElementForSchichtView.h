#pragma once

#include "koravel/BauteilElement.h"
#include "koravel/Schicht.h"

#include <memory>

class QImage;

/// A component that may be made of layers, which `CBauteilView` shows and edits.
class CBauteilElementForSchichtView : public CBauteilElement
{
public:
    std::unique_ptr<CHtSchicht> schichtaufbau; ///< Null for a component without layers.
    bool senkrecht = false;                    ///< The layers stand upright, the room on the left.
    bool umgekehrt = false;                    ///< Lists and pictures begin with the last layer.

    /// The `Waermestrom` direction towards the room.
    virtual int getWaermestromRichtung() const = 0;

    /// The layers of an insulation case and option in the order in which they are shown, each followed by its parts.
    std::vector<CHtSchicht*> getSchichtZeilen(int daemmFall, int daemmOption) const;
    /// One of those rows, or null.
    CHtSchicht* getSchicht(int zeile, int daemmFall, int daemmOption) const;
    /// -1 for a layer that is not shown.
    int getSchichtZeile(const CHtSchicht* schicht, int daemmFall, int daemmOption) const;

    /// Appends one child to `node` for every row; see `CHtSchicht::addPrintZeile`.
    void addPrintZeilen(CDataTree& node, int daemmFall, int daemmOption) const;
    /// The layers to scale on a white picture of 800 × 600 pixels, for `bitmapToText`.
    QImage getPrintBild(int daemmFall, int daemmOption) const;

    /// Binds the layers to the project's materials that stand for their catalogue materials.
    void refreshBauteil() override;

protected:
    using CBauteilElement::CBauteilElement;
};
