#include "koravel/BauteilElementForSchichtView.h"

#include "koravel/Baustoff.h"
#include "koravel/SchichtGrafik.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

void bindeBaustoff(SchichtWerte& werte)
{
    if (const CHtBaustoff* element = findBaustoff(werte.baustoff))
        werte.baustoffElementId = element->getId();
}

void bindeBaustoffe(const CHtSchicht& halter)
{
    for (const auto& schicht : halter.getSchichten()) {
        if (!schicht->getBaustoffElement())
            bindeBaustoff(*schicht);
        std::ranges::for_each(schicht->alternativen, bindeBaustoff);
        bindeBaustoffe(*schicht);
    }
}

} // namespace

std::vector<CHtSchicht*> CBauteilElementForSchichtView::getSchichtZeilen(int daemmFall, int daemmOption) const
{
    return schichtaufbau ? schichtaufbau->getZeilen(daemmFall, daemmOption, umgekehrt) : std::vector<CHtSchicht*>();
}

CHtSchicht* CBauteilElementForSchichtView::getSchicht(int zeile, int daemmFall, int daemmOption) const
{
    const std::vector<CHtSchicht*> zeilen = getSchichtZeilen(daemmFall, daemmOption);
    return zeile >= 0 && zeile < std::ssize(zeilen) ? zeilen[zeile] : nullptr;
}

int CBauteilElementForSchichtView::getSchichtZeile(const CHtSchicht* schicht, int daemmFall, int daemmOption) const
{
    const std::vector<CHtSchicht*> zeilen = getSchichtZeilen(daemmFall, daemmOption);
    const auto gefunden = std::ranges::find(zeilen, schicht);
    return gefunden == zeilen.end() ? -1 : static_cast<int>(gefunden - zeilen.begin());
}

void CBauteilElementForSchichtView::addPrintZeilen(CDataTree& node, int daemmFall, int daemmOption) const
{
    int nummer = 0;
    for (const CHtSchicht* schicht : getSchichtZeilen(daemmFall, daemmOption))
        schicht->addPrintZeile(node, ++nummer, getWaermestromRichtung());
}

QImage CBauteilElementForSchichtView::getPrintBild(int daemmFall, int daemmOption) const
{
    constexpr QSize kGroesse(800, 600);
    constexpr double kPixelProMm = 1.5;

    QImage bild(kGroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    if (schichtaufbau) {
        QPainter painter(&bild);
        zeichneSprites(painter, erzeugeSchichtSprites(*schichtaufbau, bild.rect(),
                                                      {senkrecht, umgekehrt, kPixelProMm, daemmFall, daemmOption}));
    }
    return bild;
}

void CBauteilElementForSchichtView::refreshBauteil()
{
    if (schichtaufbau)
        bindeBaustoffe(*schichtaufbau);
    CBauteilElement::refreshBauteil();
}
