#pragma once

#include "support/EmptyCad.h"

#include <QFileInfo>

/// A connected CAD that answers picks with preset values, and keeps what it was asked to insert or run.
class MeasuringCad : public EmptyCad
{
public:
    std::optional<double> length;
    std::optional<double> area;
    QStringList received; ///< file names and command lines

    std::optional<double> pickLength() override { return length; }
    std::optional<double> pickArea() override { return area; }
    bool insertDrawing(const QString& file, double) override { return receive(QFileInfo(file).fileName()); }
    bool runCommand(const QString& commandLine) override { return receive(commandLine.trimmed()); }

private:
    bool receive(const QString& text)
    {
        received << text;
        return true;
    }
};
