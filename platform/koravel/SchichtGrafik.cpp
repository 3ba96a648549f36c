/*
 * Turns a build-up into rectangles on a picture, paints them and finds the layer under a point.
 * Layers are laid out in metres first and converted to pixels one rectangle at a time. The order
 * of the resulting list matters to both of its users: painting runs forwards and the search at a
 * point runs backwards, so what is seen on top is also what is found. The list points to the
 * layers without owning them, so the build-up must outlive it.
 */
#include "koravel/SchichtGrafik.h"

#include "koravel/Schicht.h"
#include "pendrix/UnitFactors.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

struct Stil
{
    int art;
    // Written as 0xRRGGBB; a QColor made from a QRgb ignores the alpha bits and is opaque.
    QRgb farbe;
    Qt::BrushStyle muster;
};

constexpr Stil kStile[] = {
    {SchichtArt::Belag, 0xB98A5A, Qt::NoBrush},
    {SchichtArt::Rohr, 0xD9483B, Qt::NoBrush},
    {SchichtArt::Lamelle, 0x6F7F90, Qt::NoBrush},
    {SchichtArt::Beton, 0xB7BDB9, Qt::DiagCrossPattern},
    {SchichtArt::Estrich, 0xDAD7CF, Qt::Dense7Pattern},
    {SchichtArt::Noppenplatte, 0x9DB4C8, Qt::VerPattern},
    {SchichtArt::Systemplatte, 0xCFE3F0, Qt::FDiagPattern},
    {SchichtArt::Daemmung, 0xF7E9A6, Qt::BDiagPattern},
    {SchichtArt::Luft, 0xF2F9FF, Qt::NoBrush},
};
// Stands in for kinds without a row in kStile, such as Traegerplatte or Baustoff.
constexpr Stil kSonstigerStil = {SchichtArt::Allgemein, 0xE6DCCB, Qt::NoBrush};

constexpr QRgb kKontur = 0x4A4A4A;
constexpr QRgb kMusterFarbe = 0x9A9A92;
constexpr QRgb kWasser = 0xFBE3DF;
constexpr QRgb kAuswahl = 0x1F7AE0;

const Stil& stilVon(const CHtSchicht& schicht)
{
    const auto gefunden = std::ranges::find(kStile, schicht.art, &Stil::art);
    return gefunden == std::end(kStile) ? kSonstigerStil : *gefunden;
}

/// Lays the layers out in metres, x along the surface and y into the build-up from its first layer.
class SpriteBauer
{
public:
    SpriteBauer(const CHtSchicht& aufbau, const QRectF& bereich, const SchichtAnsicht& ansicht)
        : m_bereich(bereich), m_ansicht(ansicht), m_pixelProM(ansicht.massstab * kMmProM),
          m_dicke(getAufbauDicke(aufbau, ansicht))
    {
        const double laenge = (ansicht.senkrecht ? bereich.height() : bereich.width()) / m_pixelProM;
        double tiefe = 0;
        // These are the same layers that getAufbauDicke adds up, so tiefe ends at m_dicke;
        // centring and reversal in inPixeln rely on that.
        for (CHtSchicht* schicht : aufbau.getSchichten(ansicht.daemmFall, ansicht.daemmOption)) {
            addSchicht(*schicht, {0, tiefe, laenge, schicht->dicke});
            tiefe += schicht->dicke;
        }
    }

    std::vector<CtavSpriteImg> sprites() &&
    {
        // A pipe may reach into the next layer, which must not hide it.
        std::stable_partition(m_sprites.begin(), m_sprites.end(),
                              [](const CtavSpriteImg& s) { return !s.schicht->istEinbauteil(); });
        return std::move(m_sprites);
    }

private:
    void addSchicht(CHtSchicht& schicht, const QRectF& lage)
    {
        // The holder goes in before its parts, so they are painted over it.
        m_sprites.push_back({&schicht, {inPixeln(lage)}});

        const bool nebeneinander = schicht.istNebeneinanderGeteilt();
        const auto mass = [=](const CHtSchicht& teil) { return nebeneinander ? teil.breite : teil.dicke; };
        double summe = 0;
        // The measures serve only as proportions: parts with breite 1 and 3 in a layer 0.8 m long
        // get 0.2 m and 0.6 m. Pipes and lamellae take no share, and with a sum of 0 the dividing
        // parts get no sprite.
        for (const auto& teil : schicht.getSchichten())
            summe += teil->istEinbauteil() ? 0 : mass(*teil);

        QRectF rest = lage;
        for (const auto& teil : schicht.getSchichten()) {
            if (teil->istEinbauteil()) {
                addEinbauteil(*teil, lage);
            } else if (summe > 0) {
                const double anteil = mass(*teil) / summe;
                const QSizeF groesse = nebeneinander ? QSizeF(lage.width() * anteil, lage.height())
                                                     : QSizeF(lage.width(), lage.height() * anteil);
                addSchicht(*teil, {rest.topLeft(), groesse});
                rest.translate(nebeneinander ? groesse.width() : 0, nebeneinander ? 0 : groesse.height());
            }
        }
    }

    void addEinbauteil(CHtSchicht& teil, const QRectF& halter)
    {
        constexpr double kMinTeilung = 0.01;
        // A missing or tiny teilung is replaced by the holder's length, since a step of 0 would
        // never end the loop below.
        const double teilung = teil.teilung >= kMinTeilung ? teil.teilung : halter.width();
        const double breite = teil.art == SchichtArt::Rohr ? teil.dicke : std::min(teil.breite, teilung);
        // hoehenlage counts from the side away from the first layer: in a holder from 0 to 0.065
        // m, a pipe 0.016 m thick with hoehenlage 0.02 starts at 0.029 m.
        const double oben = halter.bottom() - teil.hoehenlage - teil.dicke;
        // versatz leads to the centre of the first piece, which stays at least half its width from
        // the edge. std::clamp needs ordered bounds, hence the max for a piece wider than teilung.
        const double erste = halter.left() + std::clamp(teil.versatz, breite / 2, std::max(teilung, breite / 2));

        CtavSpriteImg sprite{&teil, {}};
        // Pieces that would cross the far edge are left out: 0.8 m with teilung 0.15, versatz
        // 0.075 and breite 0.016 gives five, as a sixth would end at 0.833 m.
        for (int i = 0; teilung > 0 && erste + i * teilung + breite / 2 <= halter.right(); ++i)
            sprite.flaechen.push_back(inPixeln({erste + i * teilung - breite / 2, oben, breite, teil.dicke}));
        m_sprites.push_back(std::move(sprite));
    }

    QRectF inPixeln(const QRectF& lage) const
    {
        // Reversal turns the far edge into the near one. With m_dicke 0.2 and 500 pixels per m, a
        // layer from 0 to 0.05 m starts 50 pixels before the middle, or 25 after it when reversed.
        const double tiefe = m_ansicht.umgekehrt ? m_dicke - lage.bottom() : lage.top();
        const double quer = (tiefe - m_dicke / 2) * m_pixelProM;
        const double laengs = lage.left() * m_pixelProM;
        const QSizeF groesse = lage.size() * m_pixelProM;
        if (m_ansicht.senkrecht)
            return {QPointF(m_bereich.center().x() + quer, m_bereich.top() + laengs), groesse.transposed()};
        return {QPointF(m_bereich.left() + laengs, m_bereich.center().y() + quer), groesse};
    }

    QRectF m_bereich;
    SchichtAnsicht m_ansicht;
    double m_pixelProM;
    double m_dicke;
    std::vector<CtavSpriteImg> m_sprites;
};

void zeichneUmriss(QPainter& painter, const CHtSchicht& schicht, const QRectF& flaeche)
{
    if (schicht.art == SchichtArt::Rohr)
        painter.drawEllipse(flaeche);
    else
        painter.drawRect(flaeche);
}

void zeichneFlaeche(QPainter& painter, const CHtSchicht& schicht, const QRectF& flaeche)
{
    const Stil& stil = stilVon(schicht);
    painter.setPen(QPen(QColor(kKontur), 1));
    painter.setBrush(QColor(stil.farbe));
    zeichneUmriss(painter, schicht, flaeche);

    if (schicht.art == SchichtArt::Rohr) {
        // The wall takes a sixth of the diameter on each side, so a pipe of 12 pixels shows 8
        // pixels of water.
        const double wand = flaeche.width() / 6;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(kWasser));
        painter.drawEllipse(flaeche.adjusted(wand, wand, -wand, -wand));
    } else {
        // A Qt pattern brush leaves its gaps transparent, so the fill painted before shows
        // through.
        painter.setBrush(QBrush(QColor(kMusterFarbe), stil.muster));
        painter.drawRect(flaeche);
    }
}

} // namespace

double getAufbauDicke(const CHtSchicht& aufbau, const SchichtAnsicht& ansicht)
{
    double dicke = 0;
    for (const CHtSchicht* schicht : aufbau.getSchichten(ansicht.daemmFall, ansicht.daemmOption))
        dicke += schicht->dicke;
    return dicke;
}

std::vector<CtavSpriteImg> erzeugeSchichtSprites(const CHtSchicht& aufbau, const QRectF& bereich,
                                                 const SchichtAnsicht& ansicht)
{
    // Written as a negation so that NaN is refused too; a scale of 0 would make the layout divide
    // by zero.
    if (!(ansicht.massstab > 0))
        return {};
    return SpriteBauer(aufbau, bereich, ansicht).sprites();
}

void zeichneSprites(QPainter& painter, const std::vector<CtavSpriteImg>& sprites, const CHtSchicht* auswahl)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CtavSpriteImg& sprite : sprites) {
        for (const QRectF& flaeche : sprite.flaechen)
            zeichneFlaeche(painter, *sprite.schicht, flaeche);
    }

    painter.setPen(QPen(QColor(kAuswahl), 2.5));
    painter.setBrush(Qt::NoBrush);
    // The frame comes after all fills so that no neighbour covers it. A selection that the view
    // does not show, or null, is not found and never dereferenced.
    if (const auto gewaehlt = std::ranges::find(sprites, auswahl, &CtavSpriteImg::schicht); gewaehlt != sprites.end()) {
        for (const QRectF& flaeche : gewaehlt->flaechen)
            zeichneUmriss(painter, *auswahl, flaeche);
    }
    painter.restore();
}

CHtSchicht* findSchichtBei(const std::vector<CtavSpriteImg>& sprites, QPointF punkt)
{
    const auto getroffen = std::find_if(sprites.rbegin(), sprites.rend(), [punkt](const CtavSpriteImg& sprite) {
        // The enclosing rectangle counts, so the corners around a pipe's circle hit the pipe as
        // well.
        return std::ranges::any_of(sprite.flaechen, [punkt](const QRectF& flaeche) { return flaeche.contains(punkt); });
    });
    return getroffen == sprites.rend() ? nullptr : getroffen->schicht;
}

CString bitmapToText(const QImage& bild)
{
    QBuffer datei;
    bild.save(&datei, "PNG");
    return "data:image/png;base64," + CString::fromLatin1(datei.data().toBase64());
}
