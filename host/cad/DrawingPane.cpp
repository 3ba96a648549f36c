/*
 * Shows the connected drawing as two lists and a status line. The pane owns the CStandInCad, whose
 * onChanged leads to refresh(); this rebuilds the object list and sets its current item, and the
 * change of the current item makes showObject() fill the list of values. The text in the first
 * column is the link back to the drawing, so no item keeps a pointer to an object.
 */
#include "cad/DrawingPane.h"

#include "cad/ObjectChoice.h"
#include "koravel/Host.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "window/Widgets.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* list(const char* name, const QStringList& columns)
{
    auto* view = new QTreeWidget;
    view->setObjectName(name);
    view->setHeaderLabels(columns);
    styleAsList(*view);
    view->setRootIsDecorated(false);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setStretchLastSection(true);
    return view;
}

QString valueText(const QVariant& value)
{
    // Nested lists are flattened by the recursion: [[1, 2], [3]] shows as "1; 2; 3".
    if (value.typeId() != QMetaType::QVariantList)
        return value.toString();
    QStringList texts;
    for (const QVariant& item : value.toList())
        texts << valueText(item);
    return texts.join("; ");
}

QString statusText(const CStandInCad& cad)
{
    const QString file = QFileInfo(cad.documentName()).fileName();
    const QString status =
        Format(cad.kind() == CadKind::Bim ? "%s als BIM-Modell"_tr : "%s als DWG-Zeichnung"_tr, file);
    return cad.commandLine().isEmpty() ? status : status + " – " + cad.commandLine();
}

} // namespace

DrawingPane::DrawingPane()
    : m_status(new QLabel), m_objects(list("drawingObjects", objectColumnTitles())),
      m_values(list("drawingValues", {"Eigenschaft"_tr, "Wert"_tr}))
{
    // File names and command lines are shown as they are, without being read as rich text.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setMargin(4);
    // The label's text gives the pane no minimum width; a long status is cut off instead.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* lists = new QSplitter;
    lists->addWidget(m_objects);
    lists->addWidget(m_values);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_status);
    layout->addWidget(lists);
    connect(m_objects, &QTreeWidget::currentItemChanged, this, &DrawingPane::showObject);
}

bool DrawingPane::connectDrawing(CadKind kind)
{
    const QString path =
        user().chooseFile({"Mit Zeichnung verbinden"_tr, "Zeichnungen (*.drawing);;Alle Dateien (*)"_tr,
                           m_cad ? m_cad->documentName() : QString()});
    // A cancelled choice and a failed connection both end in null, and m_cad is replaced only
    // after the check below.
    std::unique_ptr<CStandInCad> cad = path.isEmpty() ? nullptr : CStandInCad::connect(path, kind);
    if (!cad)
        return false;
    m_cad = std::move(cad);
    m_cad->onChanged = [this] { refresh(); };
    refresh();
    updateAllViews();
    return true;
}

void DrawingPane::disconnectDrawing()
{
    m_cad.reset();
    refresh();
    updateAllViews();
}

void DrawingPane::showEvent(QShowEvent*)
{
    refresh();
}

void DrawingPane::refresh()
{
    // A hidden pane does no work; showEvent() catches up on what changed meanwhile.
    if (!isVisible())
        return;
    const QString selected = m_objects->currentItem() ? m_objects->currentItem()->text(0) : QString();
    m_objects->clear();
    m_status->setText(m_cad ? statusText(*m_cad) : "Es ist keine Zeichnung verbunden."_tr);
    if (!m_cad)
        return;

    QList<QTreeWidgetItem*> items;
    for (const DrawingObject& object : m_cad->drawing().objects())
        items << new QTreeWidgetItem(objectColumns(m_cad->drawing(), object));
    m_objects->addTopLevelItems(items);
    // The object selected before is found again by its first column; if it was erased the first
    // one is taken, and in an empty drawing the null item leaves nothing selected.
    m_objects->setCurrentItem(m_objects->findItems(selected, Qt::MatchExactly).value(0, items.value(0)));
}

void DrawingPane::showObject()
{
    m_values->clear();
    const QTreeWidgetItem* current = m_objects->currentItem();
    // Looked up anew each time, so an object that is gone yields null and the values stay empty.
    const DrawingObject* object = m_cad && current ? m_cad->drawing().find(current->text(0)) : nullptr;
    if (!object)
        return;
    const auto add = [this](const QString& name, const QString& text) { new QTreeWidgetItem(m_values, {name, text}); };
    for (const auto [name, value] : object->values.asKeyValueRange())
        add(name, valueText(value));
    for (const DrawingParameter& parameter : object->parameters)
        add(parameter.name, parameter.text);
    for (qsizetype i = 0; i + 1 < object->lines.size(); i += 2)
        add(object->lines[i], object->lines[i + 1]);
}
