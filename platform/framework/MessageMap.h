#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

class CFormWnd;

/// The codes of the framework's own notifications. Other controls, such as the grid, bring further ones.
namespace Notification {
inline constexpr int Command = 1;
inline constexpr int Click = 2;
inline constexpr int KillFocus = 3;
inline constexpr int SelChange = 4;
inline constexpr int DoubleClick = 5;
} // namespace Notification

/// The base of what a control sends along with a notification.
struct NotifyRecord
{
};

/// A member function of the page or dialog, or any other callable, with the given signature.
template <class Result, class... Arguments>
class Handler
{
public:
    Handler() = default;

    template <class Function, class Window>
    Handler(Function Window::*member)
        : m_call([member](CFormWnd& window, Arguments... arguments) {
              return static_cast<Result>((static_cast<Window&>(window).*member)(arguments...));
          })
    {}

    template <std::invocable<Arguments...> Callable>
    requires(!std::is_member_pointer_v<Callable>) Handler(Callable callable)
        : m_call([callable](CFormWnd&, Arguments... arguments) { return static_cast<Result>(callable(arguments...)); })
    {}

    Result operator()(CFormWnd& window, Arguments... arguments) const { return m_call(window, arguments...); }
    explicit operator bool() const { return static_cast<bool>(m_call); }

private:
    std::function<Result(CFormWnd&, Arguments...)> m_call;
};

/// The table that leads from commands and control notifications to their handlers. Tables nest, so shared handlers
/// are one line in a page's table. Of two entries for the same event the first holds.
class MessageMap
{
public:
    struct Entry
    {
        int code;
        int id;
        std::function<void(CFormWnd&, NotifyRecord*)> handle;
        Handler<bool> isEnabled = {};
    };

    MessageMap() = default;
    MessageMap(std::initializer_list<MessageMap> parts);

    void add(Entry entry) { m_entries.push_back(std::move(entry)); }
    const Entry* find(int code, int id) const;
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

/// One id or several.
struct IdList : std::vector<int>
{
    IdList(int id) : vector{id} {}
    IdList(std::initializer_list<int> ids) : vector(ids) {}
};

/// A command of the host's menu and toolbar. It is enabled while `isEnabled` says so, and always without one.
MessageMap onCommand(const IdList& commands, const Handler<void>& handler, const Handler<bool>& isEnabled = {});
/// A button, check box or radio button was clicked, or a check box in a list was switched.
MessageMap onClick(const IdList& controls, const Handler<void>& handler);
/// An edit lost the focus, changed or not.
MessageMap onKillFocus(const IdList& controls, const Handler<void>& handler);
/// Another entry of a combo box, list, tree or tab bar was selected.
MessageMap onSelChange(const IdList& controls, const Handler<void>& handler);
/// An entry of a list or tree was double-clicked.
MessageMap onDoubleClick(const IdList& controls, const Handler<void>& handler);
