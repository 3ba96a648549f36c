#pragma once

#include "cad/Drawing.h"
#include "drumvik/CadSide.h"

#include <QByteArray>

#include <functional>

/// Takes the place of a CAD program: a table of objects in a drawing file, and no geometry.
///
/// The file is read again when it was edited between two exchanges, and is written after each exchange that changed
/// the drawing.
class CStandInCad : public CCadSide
{
public:
    /// Opens the drawing and connects to it until the object is destroyed. Tells the user why when it answers null.
    static std::unique_ptr<CStandInCad> connect(const QString& path, CadKind kind);
    ~CStandInCad() override;

    const CDrawing& drawing() const { return m_drawing; }
    /// Changes made through this are saved at the end of the next exchange.
    CDrawing& drawing() { return m_drawing; }
    /// The last text that was shown on the command line.
    const QString& commandLine() const { return m_commandLine; }
    /// Called when the drawing or the command line has changed.
    std::function<void()> onChanged;

    CadKind kind() const override { return m_kind; }
    QString documentName() const override { return m_path; }
    bool beginExchange() override;
    void endExchange() override;
    bool offers(const QString& function) const override;
    std::unique_ptr<CNode> call(const QString& function, const CNode& parameter) override;
    std::optional<QString> pickObject(const QString& prompt) override;
    std::optional<double> pickLength() override;
    std::optional<double> pickArea() override;
    bool hasObject(const QString& handle) const override;
    bool eraseObject(const QString& handle) override;
    CadListe extendedData(const QString& handle, const QString& application) const override;
    bool setExtendedData(const QString& handle, const CadListe& data) override;
    std::optional<QString> placeLabel(const CadLabel& label) override;
    bool rewriteLabel(const CadLabel& label) override;
    bool insertDrawing(const QString& file, double scale) override;
    bool runCommand(const QString& commandLine) override;
    void showMessage(const QString& text) override;

private:
    CStandInCad(QString path, CadKind kind) : m_path(std::move(path)), m_kind(kind) {}

    bool readIfEdited(QString& error);
    void notify() const;

    QString m_path;
    CadKind m_kind;
    CDrawing m_drawing;
    QString m_commandLine;
    /// The file as last read or written, and what writing the drawing gave at that time. They differ for a file that
    /// was laid out by hand, which stays as it is until the drawing changes.
    std::optional<QByteArray> m_fileBytes;
    QByteArray m_drawingBytes;
};
