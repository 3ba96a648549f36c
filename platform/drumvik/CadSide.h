#pragma once

#include "drumvik/Cad.h"

#include <optional>

enum class CadKind { Dwg, Bim };

/// A label as it is handed to the CAD side.
struct CadLabel
{
    /// Empty for a label that is not in the drawing yet.
    QString handle;
    QString blockFile;
    /// Keys and values in turn.
    QStringList lines;
    /// Empty to keep what the label has.
    QString layer;
    QString colour;
};

/// The other end of the connection: what a CAD program has to offer.
class CCadSide
{
public:
    virtual ~CCadSide() = default;

    virtual CadKind kind() const = 0;
    virtual QString documentName() const = 0;

    /// All operations below run between these two, and only when the exchange could begin.
    virtual bool beginExchange() = 0;
    virtual void endExchange() = 0;

    virtual bool offers(const QString& function) const = 0;
    virtual std::unique_ptr<CNode> call(const QString& function, const CNode& parameter) = 0;

    /// The handle of the object that the user picked.
    virtual std::optional<QString> pickObject(const QString& prompt) = 0;
    virtual std::optional<double> pickLength() = 0;
    virtual std::optional<double> pickArea() = 0;

    virtual bool hasObject(const QString& handle) const = 0;
    virtual bool eraseObject(const QString& handle) = 0;
    /// The extended data of one application, beginning with its name; empty when the object has none.
    virtual CadListe extendedData(const QString& handle, const QString& application) const = 0;
    virtual bool setExtendedData(const QString& handle, const CadListe& data) = 0;

    /// The handle of the placed label.
    virtual std::optional<QString> placeLabel(const CadLabel& label) = 0;
    virtual bool rewriteLabel(const CadLabel& label) = 0;

    virtual bool insertDrawing(const QString& file, double scale) = 0;
    virtual bool runCommand(const QString& commandLine) = 0;
    virtual void showMessage(const QString& text) = 0;
};

/// Connects to a CAD side, which stays the caller's; null disconnects.
extern "C" void cadVerbinden(CCadSide* side);
