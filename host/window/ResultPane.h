#pragma once

#include <QTextBrowser>

/// Shows the two lists of result lines side by side. A line is "label<tab>value $ unit"; without a unit it is a heading
/// or a plain remark, and an empty one separates blocks.
class ResultPane : public QTextBrowser
{
public:
    ResultPane();

    void showLines(const QStringList& left, const QStringList& right = {});

private:
    QStringList m_left;
    QStringList m_right;
};
