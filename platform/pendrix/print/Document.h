#pragma once

#include "pendrix/print/Pagination.h"

#include <QPageLayout>

class CDataTree;
class CDC;
class QPagedPaintDevice;

namespace printing {

struct Layout;

/// The finished pages of a list. They look the same on every device.
class Document
{
public:
    /// Without pages when the layout makes far more of the tree than any list would.
    Document(const Layout& layout, const CDataTree& tree, const CDC& dc);

    /// Without markup.
    const CString& title() const { return m_title; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// A4, without margins.
    QPageLayout pageLayout() const;
    /// In dots.
    QSizeF pageSize() const;

    /// Draws the page, counted from 0, into the rectangle of a sheet.
    void paintPage(QPainter& painter, int page, const QRectF& sheet) const;
    /// Prints the device's page ranges, or all pages, fitted to its paper. False when the device fails.
    bool print(QPagedPaintDevice& device) const;
    QByteArray toPdf() const;

private:
    QRectF textArea() const;
    /// A row of the header or the footer; without `right`, `left` has the whole width.
    Band marginalRow(TextShaper& shaper, const Style& style, const CString& left, const CString& right = {}) const;
    void addToPages(std::span<Page> pages, Band band, double top);

    CString m_title;
    bool m_landscape = false;
    std::vector<Band> m_bands;
    std::vector<Page> m_pages;
};

} // namespace printing
