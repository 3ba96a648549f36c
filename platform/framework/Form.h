#pragma once

#include "pendrix/Text.h"

#include <functional>
#include <vector>

class QWidget;

/// The ids of the buttons that close a dialog, and the results of DoModal.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

/// The vocabulary in which pages and dialogs are laid out. A form reads like the layout it makes:
///
///     column(group("Auslegung",
///                  field("Vorlauftemperatur", number(Vorlauf, "°C")),
///                  field("System", combo(System))),
///            okCancel())
///
/// Texts are translated when the form is built. The tab order is the order of writing.
namespace form {

/// A control, or a container of further items. The modifiers return the changed item, so that they chain.
struct Item
{
    using Factory = std::function<QWidget*()>;

    /// A plain text stands for a label.
    Item(const char* text);
    explicit Item(Factory factory, int stretchX = 0, int stretchY = 0);

    /// Runs `change` on the control once it is built.
    Item with(std::function<void(QWidget&)> change) const;
    Item id(int controlId) const;
    Item readOnly() const;
    Item disabled() const;
    Item hidden() const;
    /// Keeps the entries of a combo box or list in alphabetical order.
    Item sorted() const;
    Item tip(const char* text) const;
    /// The least width in characters, and the least height in text lines.
    Item width(int characters) const;
    Item height(int lines) const;
    /// The item's share of the spare width of its row, or of the spare height of its column; 0 for none.
    Item wide(int share = 1) const;
    Item tall(int share = 1) const;
    /// For a container: each of these controls follows the one before it, wherever it was written.
    Item tabOrder(std::vector<int> controlIds) const;

    Factory create;
    int stretchX = 0;
    int stretchY = 0;
    bool isContainer = false;
    bool isSpace = false;
    /// Labels before and behind the control. They are hidden and greyed together with it.
    const char* caption = nullptr;
    const char* unit = nullptr;
    int captionId = 0;
};

Item label(const char* text);
/// A label whose text the code sets.
Item label(int id, const char* text = "");
/// Muted text that wraps, for explanations.
Item note(const char* text);

Item edit(int id);
/// A short right-aligned edit with the unit behind it.
Item number(int id, const char* unit = nullptr);
/// A read-only box for a text of several lines.
Item textBox(int id, int lines = 2);
Item check(int id, const char* text);
/// Radio buttons with the same container form a group.
Item radio(int id, const char* text);
/// A radio button that shows a picture and stays pressed.
Item pictureRadio(int id, int bitmap, const char* tip);
Item button(int id, const char* text);
/// A small button beside a field. It does not take the focus when clicked, so the current field stays current.
Item pictureButton(int id, int bitmap, const char* tip);
Item moreButton(int id, const char* tip);
Item combo(int id);
Item list(int id);
/// A list with headed columns; its entries separate their cells by tabs.
Item table(int id, std::vector<const char*> headings);
Item tree(int id);
Item tabs(int id);
Item picture(int id);

/// A control with its caption. The fields of one column or group line up.
Item field(const char* caption, Item control);
/// A field whose caption the code can change.
Item field(int captionId, const char* caption, Item control);

/// Takes up the spare room of its row or column.
Item space();
/// A little extra distance between two items.
Item gap();

Item row(std::vector<Item> items);
Item column(std::vector<Item> items);
/// A column in a titled frame.
Item group(const char* title, std::vector<Item> items);

template <class... Items>
Item row(const Items&... items)
{
    return row(std::vector<Item>{Item(items)...});
}

template <class... Items>
Item column(const Items&... items)
{
    return column(std::vector<Item>{Item(items)...});
}

template <class... Items>
Item group(const char* title, const Items&... items)
{
    return group(title, std::vector<Item>{Item(items)...});
}

Item okButton();
Item cancelButton();

/// The closing row of a dialog: further buttons on the left, "OK" and "Abbrechen" on the right.
template <class... Items>
Item okCancel(const Items&... further)
{
    return row(further..., space(), okButton(), cancelButton());
}

void setControlId(QWidget& widget, int id);

/// The control id of a widget built from a form, 0 for none.
int controlId(const QWidget& widget);

/// The control with this id below `root`, or null.
QWidget* findControl(const QWidget& root, int id);

bool isSorted(const QWidget& widget);

/// A read-only edit has the colour of the window and is left out of the tab order.
void setReadOnly(QWidget& edit, bool readOnly);

} // namespace form

/// The layout of one page or dialog, apart from its logic.
struct FormTemplate
{
    int id;
    const char* caption;
    form::Item content;
};
