/*
 * Gathers the data of the manifolds below a strand, finds their largest circuit loss and stores
 * whether each manifold is balanced for itself.
 */
#include "model/ElexFKHStrang.h"

#include "koravel/ProElement.h"
#include "model/ElexVerteiler.h"

#include <algorithm>

namespace {

constexpr char kAbgleich[] = "FKHStrangVA";
constexpr int kProVerteiler = 1;

} // namespace

CElexFKHStrang::CElexFKHStrang() : CProElex(kStorageKey, Modul::Heizen) {}

CElexFKHStrang* CElexFKHStrang::von(const CProElement* strang)
{
    return strang ? strang->getElex<CElexFKHStrang>(kStorageKey) : nullptr;
}

std::vector<CElexVerteiler*> CElexFKHStrang::getVerteiler() const
{
    std::vector<CElexVerteiler*> alle;
    // Manifolds without a data object are left out, so callers need no null check.
    for (const CProElement* verteiler : owner->children(ElementTyp::Verteiler))
        if (CElexVerteiler* daten = CElexVerteiler::von(verteiler))
            alle.push_back(daten);
    return alle;
}

double CElexFKHStrang::getMaxKreisDruckverlust(bool kuehlung, bool voreingestellt) const
{
    // A strand without manifolds therefore reports 0.
    double groesster = 0;
    for (const CElexVerteiler* verteiler : getVerteiler())
        groesster = std::max(groesster, verteiler->getMaxKreisDruckverlust(kuehlung, voreingestellt));
    return groesster;
}

bool CElexFKHStrang::readAttribute(const CProAttribut& record)
{
    if (record.name != kAbgleich)
        return false;
    // The preset stands if reading leaves the variable untouched.
    int abgleich = kProVerteiler;
    record.read()(abgleich);
    // Only 1 means balancing per manifold; any other number selects the whole strand.
    abgleichProVerteiler = abgleich == kProVerteiler;
    return true;
}

ProNodePtr CElexFKHStrang::saveToNode()
{
    ProNodePtr node = makeNode();
    node->write(kAbgleich)(abgleichProVerteiler);
    return node;
}
