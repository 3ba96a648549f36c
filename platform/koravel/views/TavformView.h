#pragma once

#include "framework/FormWnd.h"
#include "framework/RuntimeClass.h"

class CProElement;
struct CHtElementRef;

/// The edits for the element's number and name. A form that holds them has them exchanged by the host.
inline constexpr int kElementNameControl = 30011;
inline constexpr int kElementNumberControl = 30012;

namespace form {
/// The line with these two edits.
Item elementHeading();
} // namespace form

/// The base of a module's pages. The host creates a page once; for each element it binds, shows and loads it, and
/// saves and hides it afterwards.
class CTavformView : public CObject, public CFormWnd
{
public:
    using CFormWnd::CFormWnd;

    /// Builds the form below `parent`. Overrides call this first and then set up their grid.
    virtual void Create(QWidget* parent);
    /// Runs once, after Create and before the first binding.
    virtual void OnInitialUpdate() {}
    /// Binds m_pElement; the base takes the host's current element.
    virtual void ResolveElement();
    /// The base tells the host that all commands of the message map apply, or no longer do, and unbinds a hidden page.
    virtual void OnShowWindow(bool show);

    /// Moves the controls' values into the data (true), or reloads the page (false). False when a value was refused.
    bool UpdatePage(bool save);

    /// Makes the row of this element current, if the page has one.
    virtual void OnSelectElement(const CHtElementRef& /*ref*/) {}
    /// The element that the user is working on: that of the current row, or else the page's.
    virtual CProElement* OnGetCurrentElement() { return m_pElement; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    /// Enter finishes the entry in an edit, as Tab does.
    bool PreTranslateMessage(KeyMessage& message) override;
    void RunHandler(const std::function<void()>& handler) override;
    void OnKillFocus(int control) override;

    /// May be null.
    CProElement* m_pElement = nullptr;

private:
    void exchangeNumber(CDataExchange& dx);
    void exchangeName(CDataExchange& dx);

    /// Only what the user changes in the edits is stored, so that a change made elsewhere since the load survives.
    int m_shownNumber = 0;
    CString m_shownName;
};

/// Tells the host whether to offer a command of the page that is shown.
void showPageCommand(int command, bool hide);
bool isPageCommandShown(int command);

/// Shows a page in a modal dialog, bound as it would be in the main window. The page may open another.
void showPageDialog(const CRuntimeClass* pageClass, const CString& title);
