#include "framework/Wnd.h"

#include "framework/FormWnd.h"
#include "pendrix/DynContextMenu.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

bool CWnd::SubclassDlgItem(int id, const CFormWnd& parent)
{
    attach(parent.GetDlgItem(id).widget());
    return widget() != nullptr;
}

CString CWnd::GetWindowText() const
{
    if (const auto* edit = as<QLineEdit>())
        return edit->text();
    if (const auto* box = as<QPlainTextEdit>())
        return box->toPlainText();
    if (const auto* label = as<QLabel>())
        return label->text();
    if (const auto* button = as<QAbstractButton>())
        return button->text();
    if (const auto* combo = as<QComboBox>())
        return combo->currentText();
    if (const auto* group = as<QGroupBox>())
        return group->title();
    return m_widget ? m_widget->windowTitle() : CString();
}

void CWnd::SetWindowText(const CString& text)
{
    // A reload must not take the selection and the cursor from the edit the user has just moved to.
    if (!m_widget || text == GetWindowText())
        return;

    if (auto* edit = as<QLineEdit>()) {
        edit->setText(text);
        edit->setCursorPosition(0);
        if (edit->hasFocus())
            edit->selectAll();
    } else if (auto* box = as<QPlainTextEdit>()) {
        box->setPlainText(text);
    } else if (auto* label = as<QLabel>()) {
        label->setText(text);
    } else if (auto* button = as<QAbstractButton>()) {
        button->setText(text);
    } else if (auto* group = as<QGroupBox>()) {
        group->setTitle(text);
    } else {
        m_widget->setWindowTitle(text);
    }
}

void CWnd::EnableWindow(bool enable)
{
    if (m_widget)
        m_widget->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

void CWnd::ShowWindow(bool show)
{
    if (m_widget)
        m_widget->setVisible(show);
}

bool CWnd::IsWindowVisible() const
{
    return m_widget && !(m_widget->isHidden() && m_widget->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void CWnd::SetFocus()
{
    if (m_widget)
        m_widget->setFocus();
    if (auto* edit = as<QLineEdit>())
        edit->selectAll();
}

void CWnd::SetFont(const QFont& font)
{
    if (m_widget)
        m_widget->setFont(font);
}

void CWnd::SetReadOnly(bool readOnly)
{
    if (m_widget)
        form::setReadOnly(*m_widget, readOnly);
}

void CWnd::SetBitmap(int bitmap)
{
    if (auto* button = as<QAbstractButton>())
        button->setIcon(resourceIcon(bitmap));
}

bool CWnd::GetCheck() const
{
    const auto* button = as<QAbstractButton>();
    return button && button->isChecked();
}

void CWnd::SetCheck(bool checked)
{
    if (auto* button = as<QAbstractButton>())
        button->setChecked(checked);
}
