#pragma once

#include <QFrame>
#include <QImage>

/// Shows a picture file centred, in its own proportions and as large as the frame allows.
class ImageView : public QFrame
{
public:
    ImageView();

    /// A file that cannot be read leaves the frame empty and answers false.
    bool load(const QString& file);
    /// The file on show, or empty.
    const QString& file() const { return m_file; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_file;
    QImage m_scaled;
    QSize m_scaledFor;
};
