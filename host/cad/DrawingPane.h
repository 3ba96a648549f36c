#pragma once

#include "cad/StandInCad.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

/// Holds the connection to a drawing, and lists its objects beside the values of the selected one.
class DrawingPane : public QWidget
{
public:
    DrawingPane();

    /// Asks for a drawing file and connects to it. False, with the former connection kept, when that came to nothing.
    bool connectDrawing(CadKind kind);
    void disconnectDrawing();
    bool isConnected() const { return m_cad != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showObject();

    std::unique_ptr<CStandInCad> m_cad;
    QLabel* m_status = nullptr;
    QTreeWidget* m_objects = nullptr;
    QTreeWidget* m_values = nullptr;
};
