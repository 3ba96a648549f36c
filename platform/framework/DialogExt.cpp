#include "framework/DialogExt.h"

#include "pendrix/User.h"

#include <QAbstractButton>
#include <QDialog>

class CDialogExt::Window : public QDialog
{
public:
    explicit Window(CDialogExt& dialog) : m_dialog(dialog) {}

    void accept() override
    {
        if (m_dialog.FinishInput())
            m_dialog.OnOK();
    }

    void reject() override { m_dialog.OnCancel(); }

    void connectButton(int id, void (QDialog::*action)())
    {
        if (auto* button = qobject_cast<QAbstractButton*>(m_dialog.GetDlgItem(id).widget()))
            connect(button, &QAbstractButton::clicked, this, action);
    }

private:
    CDialogExt& m_dialog;
};

int CDialogExt::DoModal()
{
    m_result.reset();
    auto* window = new Window(*this);
    CreateForm(window);
    window->connectButton(IDOK, &QDialog::accept);
    window->connectButton(IDCANCEL, &QDialog::reject);
    OnInitDialog();

    if (!m_result) {
        // A user who answers without working the dialog still goes through its buttons.
        const bool accepted = user().runDialog(*window) == QDialog::Accepted;
        if (!m_result && accepted)
            OnOK();
        if (!m_result)
            OnCancel();
    }
    DestroyForm();
    return m_result.value_or(IDCANCEL);
}

void CDialogExt::EndDialog(int result)
{
    m_result = result;
    if (auto* window = as<QDialog>())
        window->done(result == IDCANCEL ? QDialog::Rejected : QDialog::Accepted);
}

void CDialogExt::OnInitDialog()
{
    UpdateData(false);
}

void CDialogExt::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialogExt::OnCancel()
{
    EndDialog(IDCANCEL);
}
