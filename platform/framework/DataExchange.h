#pragma once

#include "framework/Wnd.h"
#include "pendrix/Units.h"

/// One run of a form's data exchange, in one direction.
class CDataExchange
{
public:
    /// Leaves DoDataExchange at once; caught by CFormWnd::UpdateData.
    struct Refused
    {
    };

    CDataExchange(CFormWnd& form, bool save) : m_form(form), m_save(save) {}

    /// True from the controls into the data.
    bool isSaving() const { return m_save; }
    bool isLoading() const { return !m_save; }
    CFormWnd& form() const { return m_form; }

    /// Ends the exchange as failed and puts the focus on the control, after showing the message if there is one.
    [[noreturn]] void Fail(int control, const CString& message = {}) const;

private:
    CFormWnd& m_form;
    bool m_save;
};

// Each routine shows the value when loading and takes it from the control when saving. It answers true when saving
// changed the value. A number that the user has not touched keeps the digits that the edit does not show.

bool DDX_Text(CDataExchange& dx, int control, CString& value);
bool DDX_Text(CDataExchange& dx, int control, int& value);
bool DDX_Text(CDataExchange& dx, int control, unsigned& value);
bool DDX_Text(CDataExchange& dx, int control, double& value, const char* format = "%.10g");
/// Like DDX_Text, but an empty edit counts as 0.
bool DDX_BFText(CDataExchange& dx, int control, double& value, const char* format = "%.6g");

bool DDX_Check(CDataExchange& dx, int control, bool& value);
bool DDX_Check(CDataExchange& dx, int control, int& value);
/// The index of the checked button in the group that `firstButton` begins; -1 for none.
bool DDX_Radio(CDataExchange& dx, int firstButton, int& index);
bool DDX_CBIndex(CDataExchange& dx, int control, int& index);

/// Attaches a member handle to its control.
template <class Control>
void DDX_Control(CDataExchange& dx, int control, Control& member)
{
    member.SubclassDlgItem(control, dx.form());
}

namespace tavUnits {

/// A quantity in the user's unit. A value outside min ... max is refused.
bool ddx(CDataExchange& dx, int control, double& value, const UnitSetting& setting, double min = -kUndefined,
         double max = kUndefined);

/// What ddx tells the user about a value outside min ... max.
CString rangeMessage(const UnitSetting& setting, double min, double max);

} // namespace tavUnits
