#pragma once

#include "pendrix/User.h"

#include <utility>

/// The user of a run that nobody watches: questions take their default answer. An error, or anything
/// that needs a real choice, refuses the run.
class BatchUser : public User
{
public:
    /// The first reason why the run cannot succeed, or empty.
    const CString& refusal() const { return m_refusal; }
    /// Notices and answered questions since the last call, each once, in the order they came.
    QStringList takeNotices() { return std::exchange(m_notices, {}); }

    int ask(const Message& message) override;
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position) override;
    QStringList choose(const Choice& choice) override;
    int runDialog(QDialog& dialog) override;

private:
    void refuse(const CString& reason);
    void refuseChoice(const CString& caption);

    CString m_refusal;
    QStringList m_notices;
};
