#pragma once

#include "framework/DataExchange.h"
#include "framework/Form.h"
#include "framework/MessageMap.h"
#include "framework/Wnd.h"

#include <QHash>

#include <memory>

/// A key on its way to the control that has the focus.
struct KeyMessage
{
    int key; ///< a Qt::Key; both Enter keys arrive as Key_Return
    Qt::KeyboardModifiers modifiers;
    bool isPress;

    bool pressed(int wanted) const { return isPress && key == wanted; }
    bool released(int wanted) const { return !isPress && key == wanted; }
};

/// A control that keeps what the user types to itself until the entry is finished.
class PendingInput
{
public:
    virtual ~PendingInput() = default;
    virtual void finishInput() = 0;
};

/// The base of pages and dialogs: builds a form, exchanges data with its controls and leads events to handlers.
class CFormWnd : public CWnd
{
public:
    explicit CFormWnd(FormTemplate form);
    virtual ~CFormWnd();
    CFormWnd(const CFormWnd&) = delete;
    CFormWnd& operator=(const CFormWnd&) = delete;

    /// An unattached handle when the form has no such control.
    CWnd GetDlgItem(int id) const;
    CString GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }
    void SetDlgItemText(int id, const CString& text) { GetDlgItem(id).SetWindowText(text); }
    /// The id of the control that has the focus; 0 when the focus is not in this form.
    int GetFocusId() const;
    /// Moves the focus on, as the Tab key does.
    void NextDlgCtrl();
    /// The context help id of the form, or of one of its controls.
    int GetContextHelpId(int control = 0) const { return (m_template.id << 16) + control; }

    /// Runs the data exchange: from the controls into the data (true) or back (false). False when a value was refused.
    bool UpdateData(bool save);
    /// Finishes an entry that is under way, as if the user had left the field or cell. False when it was refused.
    bool FinishInput();
    /// Forgets a focus loss that is still to be reported, because what the edit stood for is gone.
    void DiscardInput() { m_leftControl = 0; }

    /// The commands of the message map, in its order.
    std::vector<int> GetCommands() const;
    bool IsCommandEnabled(int command);
    /// Runs a command unless it is unknown or disabled; says whether it ran.
    bool SendCommand(int command);
    /// Runs a command once the present event is dealt with.
    void PostCommand(int command);

    /// Runs the handler of a control's notification; false when there is none.
    bool Notify(int code, int control, NotifyRecord* record = nullptr);
    /// The same for a mere question, which may come at any time and changes nothing.
    bool Query(int code, int control, NotifyRecord* record);

protected:
    /// Asked once, when the form is built.
    virtual MessageMap GetMessageMap() { return {}; }
    virtual void DoDataExchange(CDataExchange& /*dx*/) {}
    /// Sees every key before the control or cell editor does. May change the key; true consumes it.
    virtual bool PreTranslateMessage(KeyMessage& /*message*/) { return false; }
    /// Every handler runs through here, so that a base class can act before and after it.
    virtual void RunHandler(const std::function<void()>& handler) { handler(); }
    /// An edit without an entry in the message map lost the focus.
    virtual void OnKillFocus(int /*control*/) {}

    /// Fills `window`, which this object then owns, with the form.
    void CreateForm(QWidget* window);
    void DestroyForm();

private:
    class EventWatcher;

    void connectControl(int id, QWidget& control);
    bool translateKey(QWidget& receiver, QKeyEvent& event);
    void finishPendingInputs();
    void noteFocusLoss(int control);
    void deliverFocusLoss();
    void runKillFocus(int control);

    FormTemplate m_template;
    MessageMap m_messageMap;
    QHash<int, QWidget*> m_controls;
    std::unique_ptr<EventWatcher> m_watcher;
    /// The edit whose focus loss is still to be reported, or 0.
    int m_leftControl = 0;
    /// Focus moves caused by an exchange or by a focus-loss handler itself are not reported.
    bool m_ignoreFocusLoss = false;
    bool m_exchangeFailed = false;
};
