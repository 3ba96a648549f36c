#include "cad/CadFunctions.h"

namespace {

constexpr double kVersion = 10.0;

CadAnswer getVersion(CDrawing&, const CNode&)
{
    auto answer = std::make_unique<CNode>();
    answer->AddLeaf("Version", kVersion);
    return answer;
}

CadAnswer acknowledge(CDrawing&, const CNode&)
{
    return std::make_unique<CNode>();
}

struct NamedFunction
{
    const char* name;
    /// Nothing when both kinds of CAD offer it.
    std::optional<CadKind> onlyIn;
    CadFunction function;
};

constexpr NamedFunction kFunctions[] = {
    {"getSolvantoCADVersion", std::nullopt, &getVersion},
    {"getFullFhkNet", CadKind::Dwg, &getFullFhkNet},
    {"writeFhkResults", CadKind::Dwg, &writeFhkResults},
    {"WriteMetaDataToElem", CadKind::Bim, &writeMetaDataToElem},
    {"QadraMessageNewLabelingFuncsAvailable", CadKind::Dwg, &acknowledge},
    {"QadraUpdateFhkElement", CadKind::Dwg, &updateFhkElement},
};

} // namespace

CadFunction findCadFunction(const QString& name, CadKind kind)
{
    for (const NamedFunction& entry : kFunctions) {
        if (name == QLatin1String(entry.name) && entry.onlyIn.value_or(kind) == kind)
            return entry.function;
    }
    return nullptr;
}
