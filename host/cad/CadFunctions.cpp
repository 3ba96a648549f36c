/*
 * Maps the function names that the module sends to the functions that answer them, as far as the
 * given kind of CAD offers them. The two answers that need no drawing are made here; the rest are
 * declared in CadFunctions.h and DrawFunctions.h.
 */
#include "cad/CadFunctions.h"

#include "cad/DrawFunctions.h"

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
    // An empty node rather than null, since null is how the drawing functions say that there is no
    // answer.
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
    {"QadraDrawFhkVerteiler", CadKind::Dwg, &drawManifold},
    {"QadraUpdateFhkVerteiler", CadKind::Dwg, &updateManifold},
    {"DTDrawModelRevit", CadKind::Bim, &drawFamily},
    {"QadraDrawFhkElement", CadKind::Dwg, &drawFhkElement},
    {"QadraAutoGenerateIsoArea", CadKind::Dwg, &autoGenerateIsoArea},
    {"QadraDeleteFhkElement", std::nullopt, &deleteFhkElement},
    {"QadraDrawDehnfuge", CadKind::Dwg, &drawExpansionJoint},
    {"QadraSelectFhkElemente", CadKind::Dwg, &selectFhkElements},
    {"QadraSelectAnzubindendenKreis", CadKind::Dwg, &selectCircuit},
    {"QadraDrawZuleitung", CadKind::Dwg, &drawFeedLine},
};

} // namespace

CadFunction findCadFunction(const QString& name, CadKind kind)
{
    for (const NamedFunction& entry : kFunctions) {
        // An entry for both kinds falls back to the kind asked for and so matches; with Bim,
        // getFullFhkNet compares Dwg to Bim and the search ends in null.
        if (name == QLatin1String(entry.name) && entry.onlyIn.value_or(kind) == kind)
            return entry.function;
    }
    return nullptr;
}
