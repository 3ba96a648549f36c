#pragma once

#include "pendrix/Text.h"

#include <QDate>

#include <memory>

class CDataTree;
namespace printing {
class Document;
}

/// What a list is printed on: A4 sheets that name the project and the day.
class CDC
{
public:
    CString project;
    CString subject; ///< stands below the title, unless the layout has a subtitle of its own
    QDate date = QDate::currentDate();
};

/// Sets a data tree by a layout file; see docs/layouts.md. It knows no particular list, and owns neither the tree nor
/// the device context.
class CPrintEngine
{
public:
    static std::unique_ptr<CPrintEngine> newInstance() { return std::make_unique<CPrintEngine>(); }

    void SetMaskFilePath(const CString& path) { m_layoutPath = path; }
    void SetEngineDC(CDC* dc) { m_dc = dc; }
    void SetDataPtr(CDataTree* tree) { m_tree = tree; }

    const CString& layoutPath() const { return m_layoutPath; }
    const CDataTree* data() const { return m_tree; }

    /// The pages, which no longer need the tree. Null, with a message for the user, when the layout is missing or
    /// broken. Tree and device context must be set.
    std::unique_ptr<printing::Document> typeset(CString& error) const;
    /// The tree as JSON, every node as {"values": {key: text}, "children": [nodes]}.
    QByteArray dataAsJson() const;

private:
    CString m_layoutPath;
    CDC* m_dc = nullptr;
    CDataTree* m_tree = nullptr;
};
