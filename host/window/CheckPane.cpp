/*
 * Shows the project's check messages as a sorted table and passes the element of an activated row
 * to the owner's callback. The model works on its own copy of the messages, so the table changes
 * only when refresh() is called, and a row number is an index into that sorted copy.
 */
#include "window/CheckPane.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "pendrix/Translation.h"
#include "reports/CheckReport.h"
#include "window/Icons.h"
#include "window/Widgets.h"

#include <QHeaderView>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace {

struct Column
{
    const char* title;
    // A plain pointer accepts named functions as well as lambdas without captures, which lets the
    // table below be constexpr.
    CString (*text)(const CPruefMeldung&);
};

constexpr Column kColumns[] = {
    {"Meldung", [](const CPruefMeldung& message) { return message.text.simplified(); }},
    {"Fall", checkCaseText},
    {"Element", checkPlaceText},
};

} // namespace

class CheckPane::Model : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    std::vector<CPruefMeldung> messages;

    void reload()
    {
        beginResetModel();
        messages = getAktProjekt()->pruefliste;
        // Groups the messages by kind in the order of the enum's values; being stable, the sort
        // keeps the project's order within a kind. It stays inside the model reset because it
        // changes which message a row stands for.
        std::ranges::stable_sort(messages, {}, &CPruefMeldung::art);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is a row of the table. Answering 0 there keeps the tree view from nesting
        // the whole table below each row.
        return parent.isValid() ? 0 : static_cast<int>(messages.size());
    }
    int columnCount(const QModelIndex&) const override { return std::size(kColumns); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const CPruefMeldung& message = messages[index.row()];
        if (role == Qt::DecorationRole && index.column() == 0)
            return hostIcon(message.art == CPruefMeldung::Art::Fehler ? "error" : "warning");
        // As rich text a long message wraps in the tool tip, and characters such as < are escaped;
        // plain text would stay on one line.
        if (role == Qt::ToolTipRole)
            return Qt::convertFromPlainText(kColumns[index.column()].text(message), Qt::WhiteSpaceNormal);
        return role == Qt::DisplayRole ? kColumns[index.column()].text(message) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? TranslateText(kColumns[section].title) : QVariant();
    }
};

CheckPane::CheckPane(const std::function<void(const CHtElementRef&)>& goTo) : m_model(new Model(this))
{
    setModel(m_model);
    styleAsList(*this);
    header()->setStretchLastSection(true);
    header()->resizeSection(1, 70);
    connect(this, &QTreeView::activated, this, [this, goTo](const QModelIndex& index) {
        const CPruefMeldung& message = m_model->messages[index.row()];
        goTo({message.modul, message.elementId});
    });
}

void CheckPane::refresh()
{
    m_model->reload();
}

void CheckPane::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // With a viewport of 1000 pixels the message gets 600, the case 70 and the stretched last
    // column the other 330. A width the user has dragged lasts until the next resize.
    header()->resizeSection(0, viewport()->width() * 3 / 5);
}

void CheckPane::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (!m_model->messages.empty())
        return;
    // A scroll area's content is drawn on its viewport, so the painter must open on that and not
    // on the widget itself.
    QPainter painter(viewport());
    painter.setPen(palette().placeholderText().color());
    painter.drawText(viewport()->rect(), Qt::AlignCenter, "Die letzte Berechnung hat nichts beanstandet."_tr);
}
