/*
 * Decodes a PNG carried in a data URL and crops it to the smallest rectangle holding every pixel
 * that is not opaque white.
 */
#include "pendrix/print/Picture.h"

#include <QBuffer>
#include <QImageReader>

namespace printing {
namespace {

constexpr QStringView kPrefix = u"data:image/png;base64,";
constexpr int kMaxEdge = 2000;

QRect inkedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255) && !area.contains(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

QImage pictureFromText(const CString& text)
{
    if (!text.startsWith(kPrefix))
        return {};
    QBuffer file;
    file.setData(QByteArray::fromBase64(text.sliced(kPrefix.size()).toLatin1()));
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    // The reader takes the size from the file's header, so an oversized picture is refused before
    // its pixels are decoded.
    if (reader.size().width() > kMaxEdge || reader.size().height() > kMaxEdge)
        return {};

    const QImage image = reader.read();
    const QRect area = inkedArea(image);
    // A file that can't be decoded has no pixels, so it ends up null just like a wholly white one.
    return area.isEmpty() ? QImage() : image.copy(area);
}

} // namespace printing
