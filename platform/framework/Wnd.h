#pragma once

#include "pendrix/Text.h"

#include <QPointer>
#include <QWidget>

class CFormWnd;

/// A handle to a window or control. It owns nothing, and does nothing while it is not attached.
/// No change made through a handle raises a notification, except selecting a tree item.
class CWnd
{
public:
    CWnd() = default;
    explicit CWnd(QWidget* widget) : m_widget(widget) {}

    /// Attaches the handle to a control of a page or dialog; false when there is no such control.
    bool SubclassDlgItem(int id, const CFormWnd& parent);

    QWidget* widget() const { return m_widget; }
    explicit operator bool() const { return widget() != nullptr; }

    CString GetWindowText() const;
    void SetWindowText(const CString& text);
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void ShowWindow(bool show);
    /// True unless the control itself was hidden, whether or not its window is on the screen.
    bool IsWindowVisible() const;
    void SetFocus();
    void SetFont(const QFont& font);
    /// For edits.
    void SetReadOnly(bool readOnly);
    /// For buttons: the picture with this resource id.
    void SetBitmap(int bitmap);
    /// For check boxes and radio buttons.
    bool GetCheck() const;
    void SetCheck(bool checked);

protected:
    void attach(QWidget* widget) { m_widget = widget; }

    template <class Widget>
    Widget* as() const
    {
        return dynamic_cast<Widget*>(widget());
    }

private:
    QPointer<QWidget> m_widget;
};
