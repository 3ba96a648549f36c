#include "framework/FormWnd.h"

#include "pendrix/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

/// Watches the whole application, because cell editors come and go and must not see a key before the form does.
class CFormWnd::EventWatcher : public QObject
{
public:
    explicit EventWatcher(CFormWnd& form) : m_form(form) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusOut)
            return false;
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver || !m_form.widget() || !m_form.widget()->isAncestorOf(receiver))
            return false;

        if (type == QEvent::FocusOut) {
            if (isLeftForGood(*receiver, *static_cast<QFocusEvent*>(event)))
                m_form.noteFocusLoss(form::controlId(*receiver));
            return false;
        }
        // A key that the control ignores comes by again for each of its parents.
        return receiver == receiver->window()->focusWidget() &&
               m_form.translateKey(*receiver, *static_cast<QKeyEvent*>(event));
    }

private:
    /// A menu or another window only interrupts the entry, and "Abbrechen" abandons it.
    static bool isLeftForGood(const QWidget& control, const QFocusEvent& event)
    {
        const QWidget* next = QApplication::focusWidget();
        return qobject_cast<const QLineEdit*>(&control) && event.reason() != Qt::PopupFocusReason &&
               event.reason() != Qt::ActiveWindowFocusReason && !(next && form::controlId(*next) == IDCANCEL);
    }

    CFormWnd& m_form;
};

CFormWnd::CFormWnd(FormTemplate form) : m_template(std::move(form)) {}

CFormWnd::~CFormWnd()
{
    DestroyForm();
}

void CFormWnd::CreateForm(QWidget* window)
{
    attach(window);
    window->setWindowTitle(TranslateText(m_template.caption));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(m_template.content.create(), m_template.content.stretchY);
    if (m_template.content.stretchY == 0)
        layout->addStretch();

    m_messageMap = GetMessageMap();
    m_watcher = std::make_unique<EventWatcher>(*this);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (const int id = form::controlId(*control)) {
            m_controls.insert(id, control);
            connectControl(id, *control);
        }
    }
}

void CFormWnd::DestroyForm()
{
    // The watcher is the receiver of all connections, so the dying controls reach no handler.
    m_watcher.reset();
    m_controls.clear();
    m_leftControl = 0;
    delete widget();
}

void CFormWnd::connectControl(int id, QWidget& control)
{
    const auto forward = [this, id](auto* sender, auto signal, int code) {
        QObject::connect(sender, signal, m_watcher.get(), [this, id, code] { Notify(code, id); });
    };
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        forward(button, &QAbstractButton::clicked, Notification::Click);
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        forward(combo, &QComboBox::activated, Notification::SelChange);
    } else if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
        forward(tabs, &QTabBar::currentChanged, Notification::SelChange);
    } else if (auto* view = qobject_cast<QTreeWidget*>(&control)) {
        forward(view, &QTreeWidget::itemSelectionChanged, Notification::SelChange);
        forward(view, &QTreeWidget::itemDoubleClicked, Notification::DoubleClick);
        forward(view, &QTreeWidget::itemChanged, Notification::Click);
    }
}

CWnd CFormWnd::GetDlgItem(int id) const
{
    return CWnd(widget() ? m_controls.value(id) : nullptr);
}

int CFormWnd::GetFocusId() const
{
    if (!widget())
        return 0;
    for (const QWidget* focus = widget()->window()->focusWidget(); focus && widget()->isAncestorOf(focus);
         focus = focus->parentWidget())
        if (const int id = form::controlId(*focus))
            return id;
    return 0;
}

void CFormWnd::NextDlgCtrl()
{
    if (QWidget* focus = widget() ? widget()->focusWidget() : nullptr) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focus, &tab);
        deliverFocusLoss();
    }
}

bool CFormWnd::UpdateData(bool save)
{
    if (!widget())
        return false;
    const QScopedValueRollback quiet(m_ignoreFocusLoss, true);
    try {
        CDataExchange dx(*this, save);
        DoDataExchange(dx);
        return true;
    } catch (const CDataExchange::Refused&) {
        m_exchangeFailed = true;
        return false;
    }
}

bool CFormWnd::FinishInput()
{
    if (!widget() || m_ignoreFocusLoss)
        return true;

    m_exchangeFailed = false;
    deliverFocusLoss();
    finishPendingInputs();
    if (auto* edit = qobject_cast<QLineEdit*>(widget()->focusWidget()); edit && edit->isModified() && !m_exchangeFailed)
        runKillFocus(form::controlId(*edit));
    return !m_exchangeFailed;
}

void CFormWnd::finishPendingInputs()
{
    for (QWidget* control : m_controls.values())
        if (auto* input = dynamic_cast<PendingInput*>(control))
            input->finishInput();
}

// Qt is still in the middle of moving the focus here. A handler that shows a message box or takes the focus back has
// to wait until it is done.
void CFormWnd::noteFocusLoss(int control)
{
    if (m_ignoreFocusLoss || control == 0 || m_leftControl != 0)
        return;
    m_leftControl = control;
    QTimer::singleShot(0, m_watcher.get(), [this] { deliverFocusLoss(); });
}

void CFormWnd::deliverFocusLoss()
{
    if (const int control = std::exchange(m_leftControl, 0); control != 0 && widget() && widget()->isVisible())
        runKillFocus(control);
}

void CFormWnd::runKillFocus(int control)
{
    const QScopedValueRollback quiet(m_ignoreFocusLoss, true);
    const bool failedBefore = std::exchange(m_exchangeFailed, false);
    if (!Notify(Notification::KillFocus, control))
        RunHandler([&] { OnKillFocus(control); });
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(control).widget()); edit && !m_exchangeFailed)
        edit->setModified(false);
    m_exchangeFailed = m_exchangeFailed || failedBefore;
}

bool CFormWnd::translateKey(QWidget& receiver, QKeyEvent& event)
{
    const int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
    KeyMessage message{key, event.modifiers(), event.type() == QEvent::KeyPress};
    const QPointer<QWidget> target = &receiver;
    bool consumed = false;
    RunHandler([&] { consumed = PreTranslateMessage(message); });
    if (consumed || !target)
        return true;
    if (message.key == key)
        return false;

    QKeyEvent replacement(event.type(), message.key, message.modifiers & ~Qt::KeypadModifier);
    QApplication::sendEvent(target, &replacement);
    return true;
}

std::vector<int> CFormWnd::GetCommands() const
{
    std::vector<int> commands;
    for (const MessageMap::Entry& entry : m_messageMap.entries())
        if (entry.code == Notification::Command)
            commands.push_back(entry.id);
    return commands;
}

bool CFormWnd::IsCommandEnabled(int command)
{
    const MessageMap::Entry* entry = m_messageMap.find(Notification::Command, command);
    return entry && (!entry->isEnabled || entry->isEnabled(*this));
}

bool CFormWnd::SendCommand(int command)
{
    if (widget())
        finishPendingInputs();
    return IsCommandEnabled(command) && Notify(Notification::Command, command);
}

void CFormWnd::PostCommand(int command)
{
    if (m_watcher)
        QTimer::singleShot(0, m_watcher.get(), [this, command] { SendCommand(command); });
}

bool CFormWnd::Notify(int code, int control, NotifyRecord* record)
{
    if (!m_messageMap.find(code, control))
        return false;
    deliverFocusLoss();
    RunHandler([&] { Query(code, control, record); });
    return true;
}

bool CFormWnd::Query(int code, int control, NotifyRecord* record)
{
    const MessageMap::Entry* entry = m_messageMap.find(code, control);
    if (entry)
        entry->handle(*this, record);
    return entry != nullptr;
}
