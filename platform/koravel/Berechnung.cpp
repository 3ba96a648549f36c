/*
 * Runs the calculation of the open project in one pass over a fixed list of elements. The results
 * of the last run are cleared first, then the list is built, the references of all data objects in
 * it are checked, and the phases run over it one after another. The list holds plain pointers, so
 * it relies on the command scope that stays open for the whole run.
 */
#include "koravel/Berechnung.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "koravel/StListeManager.h"

namespace {

// Appends the descendants in post-order, each after its own children. `parent` itself is left out,
// so a caller that wants it has to append it.
void appendChildrenFirst(std::vector<CProElement*>& order, const CProElement& parent)
{
    for (int index = 0; index < parent.getChildCount(); ++index) {
        appendChildrenFirst(order, *parent.getChild(index));
        order.push_back(parent.getChild(index));
    }
}

// The plant's root and the building are appended by hand after all descendants. The catalogue's
// own element is not in the list, only what lies below it.
std::vector<CProElement*> calculationOrder(const CHtProjekt& projekt)
{
    std::vector<CProElement*> order;
    appendChildrenFirst(order, *projekt.getBauteilKatalog());
    appendChildrenFirst(order, *projekt.getGebaeude());
    appendChildrenFirst(order, *projekt.getAnlagenWurzel());
    order.push_back(projekt.getAnlagenWurzel());
    order.push_back(projekt.getGebaeude());
    return order;
}

void forgetLastRun(CHtProjekt& projekt)
{
    projekt.pruefliste.clear();
    for (CHtModuleEntry* entry : getRegistry().modulEintraege) {
        // Clears this one bit, so that kAktiv, which the host sets, survives the run.
        entry->status &= ~CHtModuleEntry::kBerechnet;
        entry->zusammenfassung.clear();
        entry->leistungsZeilen.clear();
    }
    CStListeManager::setNeedToRecalc();
}

} // namespace

void berechneProjekt()
{
    // While this scope is open, processPendingUpdates returns at once and frees no elements, so
    // the pointers in `order` outlast a removal during the run.
    const CCommandScope command;
    CHtProjekt& projekt = *getAktProjekt();
    forgetLastRun(projekt);

    const std::vector<CProElement*> order = calculationOrder(projekt);
    for (const CProElement* element : order) {
        for (const auto& elex : element->getElexListe()) {
            elex->checkReferences();
            elex->modified = false;
        }
    }
    for (const int phase : {Phase::Zuruecksetzen, Phase::Auslegen, Phase::Summieren, Phase::Pruefen}) {
        for (CProElement* element : order) {
            // A step of this run may have removed an element that is still in the list.
            if (element->isRemoved())
                continue;
            element->check(phase);
            for (const auto& elex : element->getElexListe())
                elex->calculate(phase);
        }
    }
    projekt.setBerechnet();
}
