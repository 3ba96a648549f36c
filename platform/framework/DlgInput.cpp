#include "framework/DlgInput.h"

namespace {

FormTemplate inputForm()
{
    using namespace form;
    return {0, "Eingabe",
            column(row(label(CDlgInput::Prompt), number(CDlgInput::Input).width(12), label(CDlgInput::Unit)), gap(),
                   okCancel())};
}

} // namespace

CDlgInput::CDlgInput(CString prompt, CString caption, CString unit, CString initial)
    : CDialogExt(inputForm()), m_prompt(std::move(prompt)), m_caption(std::move(caption)), m_unit(std::move(unit)),
      m_text(std::move(initial))
{}

void CDlgInput::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    if (!m_caption.isEmpty())
        SetWindowText(m_caption);
    SetDlgItemText(Prompt, m_prompt);
    SetDlgItemText(Unit, m_unit);
    GetDlgItem(Input).SetFocus();
}

void CDlgInput::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, Input, m_text);
}
