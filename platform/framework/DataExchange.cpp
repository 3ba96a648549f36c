#include "framework/DataExchange.h"

#include "framework/Controls.h"
#include "framework/FormWnd.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QAbstractButton>

#include <cmath>
#include <optional>
#include <utility>

namespace {

template <class Value>
bool take(Value& value, const Value& entered)
{
    return std::exchange(value, entered) != entered;
}

/// Shows `shown` when loading. When saving, gives the edit's text if the user has changed it.
std::optional<CString> exchangeText(CDataExchange& dx, int control, const CString& shown)
{
    CWnd edit = dx.form().GetDlgItem(control);
    if (dx.isLoading())
        edit.SetWindowText(shown);
    else if (edit && edit.GetWindowText() != shown)
        return edit.GetWindowText();
    return std::nullopt;
}

double requireNumber(CDataExchange& dx, int control, const CString& text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number)
        dx.Fail(control, "Bitte geben Sie eine Zahl ein."_tr);
    return *number;
}

template <class Integer>
bool exchangeInteger(CDataExchange& dx, int control, Integer& value, const CString& refusal)
{
    const std::optional<CString> text = exchangeText(dx, control, CString::number(value));
    if (!text)
        return false;
    bool isInteger = false;
    const qlonglong entered = text->trimmed().toLongLong(&isInteger);
    if (!isInteger || !std::in_range<Integer>(entered))
        dx.Fail(control, refusal);
    return take(value, static_cast<Integer>(entered));
}

QList<QAbstractButton*> radioGroup(const QWidget* firstButton)
{
    if (!firstButton)
        return {};
    auto buttons = firstButton->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    buttons.removeIf([](const QAbstractButton* button) { return !button->autoExclusive(); });
    return buttons;
}

} // namespace

CString tavUnits::rangeMessage(const UnitSetting& setting, double min, double max)
{
    const auto bound = [&](double value) {
        return tavUnits::base2TargetString(value, setting) + ' ' + tavUnits::getUnitLabel(setting.unit);
    };
    if (max == tavUnits::kUndefined)
        return Format("Bitte geben Sie einen Wert von mindestens %s ein."_tr, bound(min));
    if (min == -tavUnits::kUndefined)
        return Format("Bitte geben Sie einen Wert von höchstens %s ein."_tr, bound(max));
    return Format("Bitte geben Sie einen Wert zwischen %s und %s ein."_tr, bound(min), bound(max));
}

void CDataExchange::Fail(int control, const CString& message) const
{
    if (!message.isEmpty())
        showMessage(message, MessageKind::Warning);
    m_form.GetDlgItem(control).SetFocus();
    throw Refused{};
}

bool DDX_Text(CDataExchange& dx, int control, CString& value)
{
    const std::optional<CString> text = exchangeText(dx, control, value);
    return text && take(value, *text);
}

bool DDX_Text(CDataExchange& dx, int control, int& value)
{
    return exchangeInteger(dx, control, value, "Bitte geben Sie eine ganze Zahl ein."_tr);
}

bool DDX_Text(CDataExchange& dx, int control, unsigned& value)
{
    return exchangeInteger(dx, control, value, "Bitte geben Sie eine positive ganze Zahl ein."_tr);
}

bool DDX_Text(CDataExchange& dx, int control, double& value, const char* format)
{
    const std::optional<CString> text = exchangeText(dx, control, Format(format, value));
    return text && take(value, requireNumber(dx, control, *text));
}

bool DDX_BFText(CDataExchange& dx, int control, double& value, const char* format)
{
    if (dx.isSaving() && dx.form().GetDlgItem(control) && dx.form().GetDlgItemText(control).trimmed().isEmpty())
        return take(value, 0.0);
    return DDX_Text(dx, control, value, format);
}

bool DDX_Check(CDataExchange& dx, int control, bool& value)
{
    CWnd box = dx.form().GetDlgItem(control);
    if (dx.isLoading())
        box.SetCheck(value);
    return box && take(value, box.GetCheck());
}

bool DDX_Check(CDataExchange& dx, int control, int& value)
{
    bool checked = value != 0;
    return DDX_Check(dx, control, checked) && take(value, checked ? 1 : 0);
}

bool DDX_Radio(CDataExchange& dx, int firstButton, int& index)
{
    const QList<QAbstractButton*> buttons = radioGroup(dx.form().GetDlgItem(firstButton).widget());
    int checked = -1;
    for (int position = 0; position < buttons.size(); ++position) {
        QAbstractButton* button = buttons[position];
        if (dx.isLoading()) {
            // An exclusive button cannot be unchecked, which "none" needs.
            button->setAutoExclusive(false);
            button->setChecked(position == index);
            button->setAutoExclusive(true);
        } else if (button->isChecked()) {
            checked = position;
        }
    }
    return dx.isSaving() && !buttons.isEmpty() && take(index, checked);
}

bool DDX_CBIndex(CDataExchange& dx, int control, int& index)
{
    CEntryList list;
    if (!list.SubclassDlgItem(control, dx.form()))
        return false;
    if (dx.isLoading())
        list.SetCurSel(index);
    return dx.isSaving() && take(index, list.GetCurSel());
}

bool tavUnits::ddx(CDataExchange& dx, int control, double& value, const UnitSetting& setting, double min, double max)
{
    const std::optional<CString> text = exchangeText(dx, control, base2TargetString(value, setting));
    if (dx.isLoading())
        return false;
    const double entered = text ? targetString2Base(*text, setting) : value;
    if (entered == kUndefined)
        dx.Fail(control, "Bitte geben Sie eine Zahl ein."_tr);
    if (entered < min || entered > max)
        dx.Fail(control, rangeMessage(setting, min, max));
    return take(value, entered);
}
