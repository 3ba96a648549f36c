/*
 * Shows an element's value groups as titled boxes and writes changed entries back. showElement
 * fetches the fields and rebuilds the controls only for another element or another set of fields;
 * otherwise it just refreshes their texts. store fetches the fields anew, checks each changed
 * entry before it writes the first one, and then shows the element again. Controls and fields are
 * matched by field name, so a name may occur only once per element. While either method runs,
 * m_busy turns further calls of store into no-ops.
 */
#include "elements/ValueForm.h"

#include "elements/ElementCommands.h"
#include "elements/ElementNames.h"
#include "framework/Form.h"
#include "koravel/Host.h"
#include "koravel/ProElement.h"
#include "pendrix/User.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

constexpr int kGroupsPerRow = 2;
constexpr int kGroupWidth = 350;
constexpr int kLabelWidth = 160;
constexpr int kNumberWidth = 90;

// Reads a control in the notation of ValueField, so that the result can be compared with a field's
// text. A combo box without selection gives "-1". Whatever is neither check box nor combo box must
// be a QLineEdit, as the last cast does not test it.
CString textOf(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return box->isChecked() ? "1" : "0";
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return CString::number(combo->currentIndex());
    return static_cast<const QLineEdit&>(control).text();
}

// Equal text is left alone, because setText on a line edit would move the cursor and drop the
// selection and the undo history.
void setTextOf(QWidget& control, const CString& text)
{
    if (text == textOf(control))
        return;
    if (auto* box = qobject_cast<QCheckBox*>(&control))
        box->setChecked(text == "1");
    else if (auto* combo = qobject_cast<QComboBox*>(&control))
        combo->setCurrentIndex(toInt(text));
    else
        static_cast<QLineEdit&>(control).setText(text);
}

/// The same frame as on the modules' pages.
QWidget* titledFrame(const CString& title, QLayout* content)
{
    const form::Item inside(
        [content] {
            auto* widget = new QWidget;
            content->setContentsMargins({});
            widget->setLayout(content);
            return widget;
        },
        1, 1);
    // The cast relies on form::group creating a QGroupBox.
    auto* frame = static_cast<QGroupBox*>(form::group("", inside).create());
    frame->setTitle(title);
    frame->setMinimumWidth(kGroupWidth);
    return frame;
}

// The grid has three columns: label, control and unit. A switch bears its own label and takes all
// three. Only a number leaves the third column free, so a unit belongs to number fields alone.
void addRow(QGridLayout& rows, int row, const ValueField& field, QWidget* control)
{
    if (field.kind == ValueField::Kind::Switch) {
        rows.addWidget(control, row, 0, 1, 3);
        return;
    }
    auto* label = new QLabel(field.label);
    label->setBuddy(control);
    rows.addWidget(label, row, 0);
    rows.addWidget(control, row, 1, 1, field.kind == ValueField::Kind::Number ? 1 : 2);
    if (!field.unit.isEmpty())
        rows.addWidget(new QLabel(field.unit), row, 2);
}

} // namespace

void ValueForm::showElement(CProElement& element)
{
    // Changing or hiding controls can take the focus from a line edit and so trigger
    // entryFinished; the flag stops that from storing. The rollback restores the earlier value,
    // which is already true when store makes the call.
    const QScopedValueRollback busy(m_busy, true);
    const std::vector<ValueGroup> groups = valueGroups(element);
    QStringList names;
    for (const ValueGroup& group : groups) {
        for (const ValueField& field : group.fields)
            names.append(field.name);
    }
    // Equal count and every name known means the same set, whatever the order.
    const bool sameFields =
        names.size() == m_controls.size() &&
        std::ranges::all_of(names, [this](const CString& name) { return m_controls.contains(name); });
    // The exchange stands first so that the new id is recorded in any case. Without a rebuild,
    // titles, labels and options stay as they were; only the texts are renewed.
    if (std::exchange(m_elementId, element.getId()) != element.getId() || !sameFields)
        build(groups);
    for (const ValueGroup& group : groups) {
        for (const ValueField& field : group.fields) {
            Control& control = m_controls[field.name];
            control.shown = field.text;
            setTextOf(*control.widget, field.text);
        }
    }
}

void ValueForm::build(const std::vector<ValueGroup>& groups)
{
    // The map holds bare pointers to children of the old content, so it is emptied before that
    // content goes.
    m_controls.clear();
    if (m_content) {
        // One of its controls may be in the middle of an event.
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    } else {
        (new QVBoxLayout(this))->setContentsMargins({});
    }
    m_content = new QWidget;
    auto* grid = new QGridLayout(m_content);
    grid->setSpacing(10);
    if (groups.empty())
        grid->addWidget(form::note("Dieses Element hat keine eigenen Werte.").create(), 0, kGroupsPerRow);
    int place = 0;
    for (const ValueGroup& group : groups) {
        auto* rows = new QGridLayout;
        QWidget* box = titledFrame(group.title, rows);
        rows->setColumnMinimumWidth(0, kLabelWidth);
        rows->setColumnStretch(2, 1);
        int row = 0;
        for (const ValueField& field : group.fields)
            addRow(*rows, row++, field, createControl(field));
        // The empty row below the last one takes the spare height and keeps the fields together at
        // the top.
        rows->setRowStretch(row, 1);
        // Boxes fill the grid row by row: with two per row, the third box, place 2, lands in row
        // 1, column 0.
        grid->addWidget(box, place / kGroupsPerRow, place % kGroupsPerRow);
        ++place;
    }
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(kGroupsPerRow, 1);
    layout()->addWidget(m_content);
}

// The signals clicked and activated come only from the user, not from setChecked or
// setCurrentIndex, so a refresh does not look like an entry. A line edit reports on Return or when
// it loses the focus.
QWidget* ValueForm::createControl(const ValueField& field)
{
    QWidget* control = nullptr;
    if (field.kind == ValueField::Kind::Switch) {
        auto* box = new QCheckBox(field.label);
        connect(box, &QCheckBox::clicked, this, &ValueForm::entryFinished);
        control = box;
    } else if (field.kind == ValueField::Kind::Choice) {
        auto* combo = new QComboBox;
        combo->addItems(field.options);
        connect(combo, &QComboBox::activated, this, &ValueForm::entryFinished);
        control = combo;
    } else {
        auto* edit = new QLineEdit;
        if (field.kind == ValueField::Kind::Number) {
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(kNumberWidth);
        }
        connect(edit, &QLineEdit::editingFinished, this, &ValueForm::entryFinished);
        control = edit;
    }
    control->setObjectName(field.name);
    m_controls.insert(field.name, {control});
    return control;
}

void ValueForm::entryFinished()
{
    if (m_storing == Storing::AtOnce)
        store();
}

bool ValueForm::store()
{
    // The element is looked up by id each time, since it may be gone by now. Then there is nothing
    // to store, which counts as success.
    CProElement* element = findElementById(m_elementId);
    if (m_busy || !element)
        return true;
    // Opened before valueGroups is called, because the fields are valid only within one command.
    const CCommandScope command;
    const QScopedValueRollback busy(m_busy, true);

    // Changes are collected first, so that one refused entry keeps all the others from being
    // written too.
    std::vector<std::pair<ValueField, CString>> changes;
    for (const ValueGroup& group : valueGroups(*element)) {
        for (const ValueField& field : group.fields) {
            const Control control = m_controls.value(field.name);
            // Only edited entries are stored. A value of 2.456 shown as 2.46 therefore keeps its
            // precision until the user changes the text.
            if (!control.widget || textOf(*control.widget) == control.shown)
                continue;
            const CString text = textOf(*control.widget);
            if (const CString complaint = field.check(text); !complaint.isEmpty()) {
                showError(complaint, field.label);
                setTextOf(*control.widget, control.shown);
                control.widget->setFocus(Qt::TabFocusReason);
                return false;
            }
            changes.emplace_back(field, text);
        }
    }
    if (changes.empty())
        return true;
    // The stores run in field order, and a later one sees what the earlier ones have changed.
    for (const auto& [field, text] : changes)
        field.store(text);
    markChanged(*element);
    // One entry can alter other fields, as a load does with the load per area, so all texts are
    // fetched again.
    showElement(*element);
    return true;
}

bool ValueForm::runDialog(CProElement& element)
{
    QDialog dialog;
    dialog.setWindowTitle(elementPath(element, " / "));
    auto* form = new ValueForm(Storing::OnRequest);
    form->showElement(element);
    // m_content exists only once showElement has built it, so this cannot come earlier.
    form->m_content->layout()->setContentsMargins({});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A refused entry keeps the dialog open. Cancel closes it without calling store, so the
    // element stays unchanged.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (form->store())
            dialog.accept();
    });
    return user().runDialog(dialog) == QDialog::Accepted;
}
