#pragma once

#include "pendrix/User.h"

/// The user of a run that nobody watches: one file answers the Open dialog, and questions take their default answer.
/// An error, or anything that needs a real choice, refuses the run.
class BatchUser : public User
{
public:
    explicit BatchUser(CString file) : m_file(std::move(file)) {}

    /// The first reason why the run cannot succeed, or empty.
    const CString& refusal() const { return m_refusal; }
    /// Notices and answered questions, each once, in the order they came.
    const QStringList& notices() const { return m_notices; }

    int ask(const Message& message) override;
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position) override;
    CString chooseFile(const FileRequest& request) override;
    QStringList choose(const Choice& choice) override;
    int runDialog(QDialog& dialog) override;

private:
    void refuse(const CString& reason);
    void refuseChoice(const CString& caption);

    CString m_file;
    CString m_refusal;
    QStringList m_notices;
};
