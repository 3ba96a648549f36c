#pragma once

#include "elements/ValueFields.h"

#include <QHash>
#include <QWidget>

/// The form of the host's own values of one element.
class ValueForm : public QWidget
{
public:
    enum class Storing { AtOnce, OnRequest };

    explicit ValueForm(Storing storing) : m_storing(storing) {}

    /// Shows the element's present values.
    void showElement(CProElement& element);
    /// Forgets the element, whose id will mean another one in the next project.
    void clear() { m_elementId = 0; }
    /// Stores what the user has changed. When an entry is refused, it says why, stores nothing and answers false.
    bool store();

    /// The form in a modal dialog; true when the user confirmed it.
    static bool runDialog(CProElement& element);

private:
    struct Control
    {
        QWidget* widget = nullptr;
        CString shown; ///< the text last taken from the element
    };

    void build(const std::vector<ValueGroup>& groups);
    QWidget* createControl(const ValueField& field);
    void entryFinished();

    Storing m_storing;
    int m_elementId = 0;
    QWidget* m_content = nullptr;
    QHash<CString, Control> m_controls;
    bool m_busy = false;
};
