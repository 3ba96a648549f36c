/*
 * Gives tests a connected CAD side whose drawing holds nothing. The constructor passes the object
 * to cadVerbinden and the destructor passes null, so with two of them alive at once the end of
 * either would pass null for both. An exchange can begin, but every query within it answers null,
 * empty or false.
 */
#pragma once

#include "drumvik/CadSide.h"
#include "pendrix/Node.h"

/// A CAD program with an empty drawing that offers nothing; connected for as long as it lives.
class EmptyCad : public CCadSide
{
public:
    EmptyCad() { cadVerbinden(this); }
    ~EmptyCad() override { cadVerbinden(nullptr); }

    CadKind kind() const override { return CadKind::Dwg; }
    QString documentName() const override { return "Leer"; }
    bool beginExchange() override { return true; }
    void endExchange() override {}
    bool offers(const QString&) const override { return false; }
    // Null agrees with offers, which denies every function.
    std::unique_ptr<CNode> call(const QString&, const CNode&) override { return nullptr; }
    // An empty optional means that nothing was picked, which differs from an empty text or, below,
    // a length of 0.
    std::optional<QString> pickObject(const QString&) override { return {}; }
    std::optional<double> pickLength() override { return {}; }
    std::optional<double> pickArea() override { return {}; }
    bool hasObject(const QString&) const override { return false; }
    bool eraseObject(const QString&) override { return false; }
    CadListe extendedData(const QString&, const QString&) const override { return {}; }
    bool setExtendedData(const QString&, const CadListe&) override { return false; }
    std::optional<QString> placeLabel(const CadLabel&) override { return {}; }
    bool rewriteLabel(const CadLabel&) override { return false; }
    bool insertDrawing(const QString&, double) override { return false; }
    bool runCommand(const QString&) override { return false; }
    void showMessage(const QString&) override {}
};
