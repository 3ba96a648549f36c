#pragma once

#include "framework/FormWnd.h"

#include <optional>

/// A modal dialog. It is shown through the user seam, so a test scripts it and the batch run never waits for it.
class CDialogExt : public CFormWnd
{
public:
    using CFormWnd::CFormWnd;

    /// IDOK, IDCANCEL or whatever was given to EndDialog. The controls are gone afterwards; the members stay.
    int DoModal();
    /// May be called in OnInitDialog, and then the dialog never appears.
    void EndDialog(int result);

protected:
    /// The base loads the controls, which also attaches the members named in DDX_Control.
    virtual void OnInitDialog();
    /// The base takes the controls over and, unless a value is refused, ends with IDOK.
    virtual void OnOK();
    /// Also runs for Escape and the close box.
    virtual void OnCancel();

private:
    class Window;

    std::optional<int> m_result;
};
