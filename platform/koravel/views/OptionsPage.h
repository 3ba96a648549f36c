#pragma once

#include "framework/FormWnd.h"
#include "framework/RuntimeClass.h"

/// The base of a module's page in the host's options dialog. Its window text is its caption.
class CHtOptionsPage : public CObject, public CFormWnd
{
public:
    using CFormWnd::CFormWnd;

    /// Builds and fills the page. Its widget goes when this object does.
    QWidget* Create(QWidget* parent = nullptr)
    {
        CreateForm(new QWidget(parent));
        OnInitDialog();
        return widget();
    }

    /// Stores the entries; false, with nothing stored, when one is refused.
    virtual bool OnApply() = 0;

protected:
    virtual void OnInitDialog() = 0;
};
