#include "framework/ImageView.h"

#include <QImageReader>
#include <QPainter>

namespace {

constexpr int kMargin = 6;

/// Drawings are rendered at the wanted size, so that they stay sharp.
QImage readToFit(const QString& file, QSize bounds)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    reader.setScaledSize(reader.size().scaled(bounds, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

ImageView::ImageView()
{
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

bool ImageView::load(const QString& file)
{
    const bool readable = !file.isEmpty() && !QImageReader::imageFormat(file).isEmpty();
    m_file = readable ? file : QString();
    m_scaledFor = {};
    update();
    return readable;
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_file.isEmpty())
        return;

    const QRect area = contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (m_scaledFor != area.size()) {
        m_scaledFor = area.size();
        m_scaled = readToFit(m_file, area.size() * devicePixelRatioF());
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
    }
    QRect target({}, m_scaled.deviceIndependentSize().toSize());
    target.moveCenter(area.center());
    QPainter(this).drawImage(target.topLeft(), m_scaled);
}
