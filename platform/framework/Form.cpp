#include "framework/Form.h"

#include "framework/ImageView.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace form {
namespace {

constexpr auto kControlIdProperty = "controlId";
constexpr auto kSortedProperty = "sortedEntries";
constexpr int kNumberCharacters = 8;
constexpr int kTextCharacters = 16;
constexpr int kFramePadding = 12;
constexpr QSize kButtonPicture{18, 18};
constexpr QSize kRadioPicture{24, 24};

int widthOf(const QWidget& widget, int characters)
{
    return widget.fontMetrics().horizontalAdvance('0') * characters + kFramePadding;
}

int heightOf(const QWidget& widget, int lines)
{
    return widget.fontMetrics().lineSpacing() * lines + kFramePadding;
}

/// Gives list entries some air, which also keeps entries of several lines apart.
class PaddedDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool severalLines = index.data().toString().contains('\n');
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, severalLines ? 10 : 4);
    }
};

/// Asks for little room, so that a form's size follows from what it states with width() and height().
class EntryView : public QTreeWidget
{
public:
    EntryView()
    {
        setHeaderHidden(true);
        setItemDelegate(new PaddedDelegate(this));
        setMinimumSize(widthOf(*this, kTextCharacters), heightOf(*this, 4));
    }

    QSize sizeHint() const override { return minimumSize(); }
};

/// Return belongs to "OK", whichever button was clicked last.
class PaddedButton : public QPushButton
{
public:
    explicit PaddedButton(const CString& text) : QPushButton(text) { setAutoDefault(false); }

    QSize sizeHint() const override
    {
        return QPushButton::sizeHint().expandedTo({fontMetrics().horizontalAdvance(text()) + 2 * kFramePadding, 0});
    }
};

/// The style alone barely tells the pressed button from the others.
void tintWhileChecked(QToolButton& button)
{
    QObject::connect(&button, &QToolButton::toggled, &button, [&button](bool checked) {
        QPalette palette;
        if (checked)
            palette.setColor(QPalette::Button, palette.color(QPalette::Highlight).lighter(190));
        button.setPalette(palette);
    });
}

template <class Button>
Item textButton(int id, const char* text)
{
    return Item([text] { return new Button(TranslateText(text)); }).id(id);
}

Item toolButton(int id, const char* tip, const std::function<void(QToolButton&)>& prepare)
{
    const auto create = [prepare] {
        auto* button = new QToolButton;
        button->setFocusPolicy(Qt::TabFocus);
        prepare(*button);
        return button;
    };
    return Item(create).id(id).tip(tip);
}

} // namespace

Item::Item(const char* text) : Item(label(text)) {}

Item::Item(Factory factory, int stretchX, int stretchY)
    : create(std::move(factory)), stretchX(stretchX), stretchY(stretchY)
{}

Item Item::with(std::function<void(QWidget&)> change) const
{
    Item changed = *this;
    changed.create = [build = create, change = std::move(change)] {
        QWidget* widget = build();
        change(*widget);
        return widget;
    };
    return changed;
}

Item Item::id(int controlId) const
{
    return with([controlId](QWidget& widget) { setControlId(widget, controlId); });
}

Item Item::readOnly() const
{
    return with([](QWidget& widget) { setReadOnly(widget, true); });
}

Item Item::disabled() const
{
    return with([](QWidget& widget) { widget.setEnabled(false); });
}

Item Item::hidden() const
{
    return with([](QWidget& widget) { widget.hide(); });
}

Item Item::sorted() const
{
    return with([](QWidget& widget) { widget.setProperty(kSortedProperty, true); });
}

Item Item::tip(const char* text) const
{
    return with([text](QWidget& widget) { widget.setToolTip(TranslateText(text)); });
}

Item Item::width(int characters) const
{
    return with([characters](QWidget& widget) {
        if (widget.minimumWidth() == widget.maximumWidth())
            widget.setFixedWidth(widthOf(widget, characters));
        else
            widget.setMinimumWidth(widthOf(widget, characters));
    });
}

Item Item::height(int lines) const
{
    return with([lines](QWidget& widget) {
        if (widget.minimumHeight() == widget.maximumHeight())
            widget.setFixedHeight(heightOf(widget, lines));
        else
            widget.setMinimumHeight(heightOf(widget, lines));
    });
}

Item Item::wide(int share) const
{
    Item changed = *this;
    changed.stretchX = share;
    return changed;
}

Item Item::tabOrder(std::vector<int> controlIds) const
{
    return with([ids = std::move(controlIds)](QWidget& container) {
        for (std::size_t index = 1; index < ids.size(); ++index)
            QWidget::setTabOrder(findControl(container, ids[index - 1]), findControl(container, ids[index]));
    });
}

Item Item::tall(int share) const
{
    Item changed = *this;
    changed.stretchY = share;
    return changed;
}

Item label(const char* text)
{
    return Item([text] {
        auto* widget = new QLabel(TranslateText(text));
        widget->setTextFormat(Qt::PlainText);
        return widget;
    });
}

Item label(int id, const char* text)
{
    return label(text).id(id);
}

Item note(const char* text)
{
    return label(text).wide().with([](QWidget& widget) {
        static_cast<QLabel&>(widget).setWordWrap(true);
        widget.setForegroundRole(QPalette::PlaceholderText);
    });
}

Item edit(int id)
{
    return Item([] { return new QLineEdit; }).id(id).wide().width(kTextCharacters);
}

Item number(int id, const char* unit)
{
    Item item([] {
        auto* widget = new QLineEdit;
        widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widget->setFixedWidth(widthOf(*widget, kNumberCharacters));
        return widget;
    });
    item.unit = unit;
    return item.id(id);
}

Item textBox(int id, int lines)
{
    const auto create = [lines] {
        auto* widget = new QPlainTextEdit;
        widget->setTabChangesFocus(true);
        widget->setFixedHeight(heightOf(*widget, lines));
        return widget;
    };
    return Item(create).id(id).wide().width(kTextCharacters).readOnly();
}

Item check(int id, const char* text)
{
    return textButton<QCheckBox>(id, text);
}

Item radio(int id, const char* text)
{
    return textButton<QRadioButton>(id, text);
}

Item pictureRadio(int id, int bitmap, const char* tip)
{
    return toolButton(id, tip, [bitmap](QToolButton& button) {
        button.setIcon(resourceIcon(bitmap));
        button.setIconSize(kRadioPicture);
        button.setCheckable(true);
        button.setAutoExclusive(true);
        tintWhileChecked(button);
    });
}

Item button(int id, const char* text)
{
    return textButton<PaddedButton>(id, text);
}

Item okButton()
{
    return button(IDOK, "OK").with([](QWidget& widget) { static_cast<QPushButton&>(widget).setDefault(true); });
}

Item cancelButton()
{
    return button(IDCANCEL, "Abbrechen");
}

Item pictureButton(int id, int bitmap, const char* tip)
{
    return toolButton(id, tip, [bitmap](QToolButton& button) {
        button.setIcon(resourceIcon(bitmap));
        button.setIconSize(kButtonPicture);
    });
}

Item moreButton(int id, const char* tip)
{
    return toolButton(id, tip, [](QToolButton& button) { button.setText("..."); });
}

Item combo(int id)
{
    const auto create = [] {
        auto* widget = new QComboBox;
        widget->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        widget->setMinimumContentsLength(kTextCharacters);
        // The plain list, unlike the menu-like default, shows entries of several lines.
        widget->setItemDelegate(new PaddedDelegate(widget));
        return widget;
    };
    return Item(create).id(id).wide();
}

Item tree(int id)
{
    return Item([] { return new EntryView; }, 1, 1).id(id);
}

Item list(int id)
{
    return tree(id).with([](QWidget& widget) { static_cast<QTreeWidget&>(widget).setRootIsDecorated(false); });
}

Item table(int id, std::vector<const char*> headings)
{
    return list(id).with([headings = std::move(headings)](QWidget& widget) {
        QStringList labels;
        for (const char* heading : headings)
            labels << TranslateText(heading);
        auto& view = static_cast<QTreeWidget&>(widget);
        view.setHeaderLabels(labels);
        view.setHeaderHidden(false);
        view.header()->setSectionsMovable(false);
        view.header()->setSectionResizeMode(QHeaderView::Stretch);
    });
}

Item tabs(int id)
{
    const auto create = [] {
        auto* widget = new QTabBar;
        widget->setExpanding(false);
        return widget;
    };
    return Item(create).id(id).wide();
}

Item picture(int id)
{
    return Item([] { return new ImageView; }, 1, 1).id(id).width(kTextCharacters).height(5);
}

void setControlId(QWidget& widget, int id)
{
    widget.setProperty(kControlIdProperty, id);
}

int controlId(const QWidget& widget)
{
    return widget.property(kControlIdProperty).toInt();
}

QWidget* findControl(const QWidget& root, int id)
{
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (controlId(*widget) == id && widget->window() == root.window())
            return widget;
    return nullptr;
}

bool isSorted(const QWidget& widget)
{
    return widget.property(kSortedProperty).toBool();
}

void setReadOnly(QWidget& edit, bool readOnly)
{
    edit.setProperty("readOnly", readOnly);
    edit.setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette palette;
    if (readOnly)
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit.setPalette(palette);
}

} // namespace form
