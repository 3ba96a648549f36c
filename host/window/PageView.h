#pragma once

#include <QAbstractScrollArea>

#include <functional>

namespace printing {
class Document;
}

/// Shows the sheets of a document one below the other. It draws only those in sight, so that a list of a thousand
/// pages opens as quickly as a short one.
class PageView : public QAbstractScrollArea
{
public:
    explicit PageView(const printing::Document& document);

    /// The one in the middle of the view, from 0.
    int currentPage() const;
    void showPage(int page);
    /// Multiplies the size of the sheets, which begin as wide as the view.
    void zoomBy(double factor);
    void fitWidth() { zoomBy(1 / m_zoom); }

    std::function<void()> onScrolled;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { updateScrollBars(); }
    void scrollContentsBy(int, int) override;

private:
    QSize sheetSize() const;
    int pitch() const;
    void updateScrollBars();

    const printing::Document& m_document;
    double m_zoom = 1;
};
