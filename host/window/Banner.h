#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

/// A strip that tells of something amiss, with the button that mends it.
class Banner : public QFrame
{
public:
    Banner(const QString& text, const QString& buttonText);

    void setText(const QString& text);
    QPushButton* button() const { return m_button; }

private:
    QLabel* m_label;
    QPushButton* m_button;
};
