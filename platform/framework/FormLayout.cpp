#include "framework/Form.h"

#include "pendrix/Translation.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace form {
namespace {

constexpr int kSpacingX = 8;
constexpr int kSpacingY = 6;
constexpr int kUnitSpacing = 5;

/// The caption or unit of a control, which comes and goes with it.
class CompanionLabel : public QLabel
{
public:
    CompanionLabel(const char* text, QWidget& control) : QLabel(TranslateText(text))
    {
        setTextFormat(Qt::PlainText);
        setEnabled(control.isEnabled());
        if (control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide))
            hide();
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* control, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            setEnabled(static_cast<QWidget*>(control)->isEnabled());
        else if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            setVisible(event->type() == QEvent::ShowToParent);
        return false;
    }
};

QWidget* createCaption(const Item& item, QWidget& control)
{
    auto* caption = new CompanionLabel(item.caption, control);
    if (item.captionId != 0)
        setControlId(*caption, item.captionId);
    if (control.accessibleName().isEmpty())
        control.setAccessibleName(caption->text());
    return caption;
}

/// The control with its unit. A control that does not stretch stays at the left.
QLayout* createCell(const Item& item, QWidget& control, bool padded)
{
    auto* cell = new QHBoxLayout;
    cell->setSpacing(kUnitSpacing);
    cell->addWidget(&control, item.stretchX);
    if (item.unit)
        cell->addWidget(new CompanionLabel(item.unit, control));
    if (padded && item.stretchX == 0 && !item.isContainer)
        cell->addStretch();
    return cell;
}

void fillRow(QWidget& widget, const std::vector<Item>& items)
{
    auto* layout = new QHBoxLayout(&widget);
    layout->setContentsMargins({});
    layout->setSpacing(kSpacingX);
    for (const Item& item : items) {
        QWidget* control = item.create();
        if (item.caption)
            layout->addWidget(createCaption(item, *control));
        layout->addLayout(createCell(item, *control, false), item.stretchX);
    }
    if (std::ranges::none_of(items, &Item::stretchX))
        layout->addStretch();
}

void fillColumn(QWidget& widget, const std::vector<Item>& items)
{
    auto* layout = new QGridLayout(&widget);
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(kSpacingX);
    layout->setVerticalSpacing(kSpacingY);
    layout->setColumnStretch(1, 1);
    int line = 0;
    for (const Item& item : items) {
        QWidget* control = item.create();
        if (item.caption) {
            layout->addWidget(createCaption(item, *control), line, 0, item.stretchY ? Qt::AlignTop : Qt::Alignment());
            layout->addLayout(createCell(item, *control, true), line, 1);
        } else {
            layout->addLayout(createCell(item, *control, true), line, 0, 1, 2);
        }
        layout->setRowStretch(line++, item.stretchY);
    }
    // Without this empty line the spare height would pull the items apart. A single item is centred instead.
    if (items.size() > 1 && std::ranges::none_of(items, &Item::stretchY))
        layout->setRowStretch(line, 1);
}

void setBold(QWidget& widget, bool bold)
{
    QFont font;
    font.setBold(bold);
    widget.setFont(font);
}

/// A container stretches in each direction in which one of its items does.
Item container(const std::vector<Item>& items, Item::Factory factory)
{
    Item result(std::move(factory), std::ranges::any_of(items, &Item::stretchX),
                std::ranges::any_of(items, &Item::stretchY));
    result.isContainer = true;
    return result;
}

/// Spare room stretches only along its container.
std::vector<Item> orientSpaces(std::vector<Item> items, Qt::Orientation orientation)
{
    for (Item& item : items)
        if (item.isSpace)
            (orientation == Qt::Horizontal ? item.stretchX : item.stretchY) = 1;
    return items;
}

} // namespace

Item field(const char* caption, Item control)
{
    return field(0, caption, std::move(control));
}

Item field(int captionId, const char* caption, Item control)
{
    control.caption = caption;
    control.captionId = captionId;
    return control;
}

Item space()
{
    Item item([] { return new QWidget; });
    item.isSpace = true;
    return item;
}

Item gap()
{
    return Item([] { return new QWidget; }).with([](QWidget& widget) { widget.setFixedSize(kSpacingX, kSpacingY); });
}

Item row(std::vector<Item> items)
{
    items = orientSpaces(std::move(items), Qt::Horizontal);
    return container(items, [items] {
        auto* widget = new QWidget;
        fillRow(*widget, items);
        return widget;
    });
}

Item column(std::vector<Item> items)
{
    items = orientSpaces(std::move(items), Qt::Vertical);
    return container(items, [items] {
        auto* widget = new QWidget;
        fillColumn(*widget, items);
        return widget;
    });
}

Item group(const char* title, std::vector<Item> items)
{
    Item content = column(std::move(items));
    content.create = [title, createContent = content.create] {
        auto* frame = new QGroupBox(TranslateText(title));
        QWidget* inside = createContent();
        (new QVBoxLayout(frame))->addWidget(inside);
        // Only the title is bold.
        setBold(*frame, true);
        setBold(*inside, false);
        return frame;
    };
    return content.wide();
}

} // namespace form
