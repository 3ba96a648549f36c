/*
 * Carries out what the user does to tree elements: creating, renaming, deleting, shifting, moving,
 * copying and switching design cases. The can... functions hold the conditions that the matching
 * commands rely on and do not test again. For creation, newElementsFor collects offers and
 * createNewElement carries one out. The tree leaves out some levels of the project, so the code
 * translates between the parent that is shown and the one where an element really hangs. Changes
 * to an element's own values end in markChanged, changes to the tree's structure in baumGeaendert,
 * and several commands need both.
 */
#include "elements/ElementCommands.h"

#include "elements/ElementNames.h"
#include "koravel/ElementBefehle.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <algorithm>

namespace {

/// The project stands for the building in the tree.
CProElement& buildingForProject(CProElement& element)
{
    return element.getTyp() == ElementTyp::Projekt ? *getAktProjekt()->getGebaeude() : element;
}

bool isHiddenLevel(int type)
{
    const CHtProjekt& project = *getAktProjekt();
    return (type == ElementTyp::Gebaeudeteil && project.mitGebaeudeteil == 0) ||
           (type == ElementTyp::Wohnung && !project.hatWohnungen());
}

/// A module looks for its components in its one top group, so the table's own level is not the user's to change.
bool isComponentTable(const CProElement& element)
{
    return element.getTyp() == ElementTyp::BauteilTabelle;
}

/// The hidden level between a parent and the children that the tree shows below it, or ElementTyp::Alle.
int hiddenLevelBelow(const CProElement& parent)
{
    // The registry is searched in its own order, and the first hidden child type wins.
    for (const CHtElementTypEntry& pair : getRegistry().elementTypen) {
        if (pair.parentTyp == parent.getTyp() && isHiddenLevel(pair.typ))
            return pair.typ;
    }
    return ElementTyp::Alle;
}

/// Where a child that is shown below `parent` really hangs. A missing hidden level is made.
CProElement& realParent(CProElement& parent)
{
    const int hidden = hiddenLevelBelow(parent);
    if (hidden == ElementTyp::Alle)
        return parent;
    // If several hidden levels exist, the last one takes the new child. The flag is set on a level
    // that was there already as well, since isHiddenInTree goes by it.
    const std::vector<CProElement*> levels = parent.children(hidden);
    CProElement& level = levels.empty() ? *parent.createChild(hidden) : *levels.back();
    level.flags |= ElementFlag::Verborgen;
    return level;
}

/// A room takes surfaces, and a wall or a roof takes its kind of openings.
bool takesComponent(const CProElement& parent, int kind)
{
    using namespace RaumbauteilArt;
    // A parent that is no room component takes every kind except openings. Under a component, only
    // the pairs below fit, so a floor takes nothing.
    const auto* surface = dynamic_cast<const RaumBauteil*>(&parent);
    if (!surface)
        return !istOeffnung(kind);
    return (surface->art == Aussenwand && (kind == Aussenfenster || kind == Aussentuer)) ||
           (surface->art == Innenwand && (kind == Innenfenster || kind == Innentuer)) ||
           (surface->art == Dach && kind == Dachfenster);
}

void addComponentKinds(std::vector<NewElement>& offers, const CProElement& parent)
{
    for (const BauteilArtInfo& kind : getBauteilArten()) {
        if (takesComponent(parent, kind.art))
            offers.push_back({parent.getId(), ElementTyp::Raumbauteil, kind.art, TranslateText(kind.text)});
    }
}

void addOffersOf(std::vector<NewElement>& offers, const CProElement& parent)
{
    // Nothing is offered directly below the table, though its groups still make offers of their
    // own.
    if (isComponentTable(parent))
        return;
    const int hidden = hiddenLevelBelow(parent);
    // The pairs are looked up for the hidden level, but each offer carries the id of the shown
    // parent. createNewElement finds or makes the hidden level through realParent.
    const int parentType = hidden == ElementTyp::Alle ? parent.getTyp() : hidden;
    const bool inComponentTable = parent.getParentOfType(ElementTyp::BauteilTabelle) != nullptr;
    for (const CHtElementTypEntry& pair : getRegistry().elementTypen) {
        if (pair.parentTyp != parentType || !pair.anlegbar)
            continue;
        // A component needs its catalogue data, which only its group knows how to ask for.
        const int type = inComponentTable && pair.typ != parentType ? ElementTyp::Alle : pair.typ;
        // Room components give one offer for each kind that fits. Any other type is listed once,
        // and since newElementsFor goes upwards, the nearest parent keeps it.
        if (type == ElementTyp::Raumbauteil)
            addComponentKinds(offers, parent);
        else if (std::ranges::find(offers, type, &NewElement::type) == offers.end())
            offers.push_back({parent.getId(), type, 0,
                              type == ElementTyp::Alle ? "Bauteil aus dem Katalog..."_tr : elementTypeName(type)});
    }
}

/// A floor or a ceiling covers its room; a wall starts with the room's length and height.
void shapeComponent(RaumBauteil& component, int kind)
{
    component.setArt(kind);
    // An opening hangs below a wall or roof and not below a room, so it gets its kind and no
    // measures.
    const Raum* room = elementCast<Raum>(component.getParent());
    if (!room)
        return;
    const bool wall = RaumbauteilArt::istWand(kind);
    // In a room 5 long, 4 wide and 2.5 high, a wall gets breite 5, laenge 2.5 and flaeche 0. A
    // floor gets breite 4, laenge 5 and the room's area, along with the mark whether that area was
    // entered by hand.
    component.breite = wall ? room->laenge : room->breite;
    component.laenge = wall ? room->hoehe : room->laenge;
    component.flaeche = wall ? 0 : room->getFlaeche();
    component.setFlaecheEingegeben(!wall && room->isFlaecheEingegeben());
}

bool usesComponent(CProElement& element)
{
    if (!element.getParentOfType(ElementTyp::BauteilTabelle))
        return false;
    // A group counts as used as soon as one component anywhere below it is used. Elements outside
    // the component table are never held back by this.
    return istBauteilVerwendet(&element) || std::ranges::any_of(element.descendants(), istBauteilVerwendet);
}

/// The elements at or below `element` that may take `moved`, within the branches that lead to them.
void collectTargets(std::vector<ChoiceItem>& items, const CProElement& element, const CProElement& moved)
{
    // Leaves out the moved element with all that is below it, so it cannot be moved into itself.
    if (&element == &moved)
        return;
    // The present parent is no target, but its branch is still searched, because valid targets may
    // lie below it.
    const bool takes = &element != moved.getParent() && !isComponentTable(element) && moved.isValidParent(&element);
    // An element that only leads to targets gets an empty id, which moveElement cannot resolve to
    // a target.
    ChoiceItem item{takes ? CString::number(element.getId()) : CString()};
    for (const CProElement* child : element.children())
        collectTargets(item.items, *child, moved);
    // Drops branches without any target, so the list shows only ways that lead somewhere.
    if (!takes && item.items.empty())
        return;
    // A hidden level that takes nothing itself hands its entries to the list above, as the tree
    // does with its children.
    if (!takes && isHiddenInTree(element)) {
        std::ranges::move(item.items, std::back_inserter(items));
        return;
    }
    // A hidden element gets this far only if it is a target. When a floor takes nothing but its
    // hidden level does, both entries read alike, and the single inner one, which has the id,
    // replaces the outer.
    item.text = isHiddenInTree(element) ? elementLabel(*parentInTree(element)) : elementLabel(element);
    // A hidden level is offered under the name of the element above it, which need not be listed twice.
    if (!takes && item.items.size() == 1 && item.items.front().text == item.text)
        items.push_back(std::move(item.items.front()));
    else
        items.push_back(std::move(item));
}

} // namespace

std::vector<NewElement> newElementsFor(CProElement& selected)
{
    std::vector<NewElement> offers;
    // Goes up through the shown parents, so the offers closest to the selection come first. For
    // the project itself the building makes the offers.
    for (CProElement* parent = &selected; parent; parent = parentInTree(*parent))
        addOffersOf(offers, buildingForProject(*parent));
    return offers;
}

CProElement* createNewElement(const NewElement& what)
{
    // The offer holds an id and not a pointer, so a parent that has gone in the meantime is
    // noticed here.
    CProElement* parent = findElementById(what.parentId);
    if (!parent)
        return nullptr;
    CProElement* created = nullptr;
    if (what.type == ElementTyp::Raum) {
        created = befehlNeuerRaum(parent);
    } else if (what.type == ElementTyp::Alle) {
        // No type was fixed in the offer, so the parent is left to determine the child and may
        // return null.
        created = parent->insertChild(nullptr);
    } else if ((created = realParent(*parent).createChild(what.type))) {
        // Kind and measures are set before relink and markChanged, so that whatever these refresh
        // sees the finished component.
        if (auto* component = elementCast<RaumBauteil>(created))
            shapeComponent(*component, what.componentKind);
        created->relink();
        markChanged(*created);
    }
    if (created)
        baumGeaendert();
    return created;
}

bool canRename(const CProElement& element)
{
    // Room components, and elements that are linked with others, make up the names they show.
    return (element.getTyp() == ElementTyp::Projekt || parentInTree(element)) &&
           element.getTyp() != ElementTyp::Raumbauteil && element.verknuepfungsId == 0;
}

void renameElement(CProElement& element, const CString& name)
{
    // Blanks around the name do not count as a change, so the project is not marked modified for
    // them.
    if (name.trimmed() == element.getName())
        return;
    element.setBezeichnung(name.trimmed());
    markChanged(element);
}

bool canDelete(const CProElement& element)
{
    // parentInTree is null for the roots, which rules them out and guarantees that getParent() can
    // be followed. The groups directly below the component table are fixed as well.
    return parentInTree(element) && !isComponentTable(*element.getParent());
}

void deleteElement(CProElement& element)
{
    const CString label = elementLabel(element).simplified();
    if (usesComponent(element)) {
        showError(Format("\"%s\" wird im Projekt verwendet und kann nicht gelöscht werden."_tr, label));
        return;
    }
    const CString question = element.hasChildren() ? "Soll \"%s\" mit allem, was dazugehört, gelöscht werden?"_tr
                                                   : "Soll \"%s\" gelöscht werden?"_tr;
    if (!askYesNo(Format(question, label), "Löschen"_tr, false))
        return;
    // Fetched before destroyElement, after which the element can no longer be asked.
    CProElement* parent = element.getParent();
    destroyElement(&element);
    // Only a parent that is still part of the project is told about the change.
    if (!parent->isRemoved())
        markChanged(*parent);
    baumGeaendert();
}

bool canShift(const CProElement& element, int direction)
{
    // For the first child going up this asks for index -1, for the last one going down for the
    // index past the end; getChild has to give null there.
    return canMove(element) && element.getParent()->getChild(element.getParent()->getChildIndex(&element) + direction);
}

void shiftElement(CProElement& element, int direction)
{
    // The base operations, since to its parent nothing leaves and nothing comes.
    CProElement& parent = *element.getParent();
    // Worked out before the removal and still right after it. In A, B, C, moving B down gives
    // index 2; once B is out, inserting at 2 makes A, C, B. Moving it up gives index 0 and B, A,
    // C. canShift must have been true.
    const int index = parent.getChildIndex(&element) + direction;
    parent.CProElement::removeChild(&element, false);
    parent.CProElement::insertChild(&element, index);
    parent.neunummerierung();
    baumGeaendert();
}

bool canMove(const CProElement& element)
{
    // An element whose present parent is no valid one for it is tied to its place and cannot be
    // moved.
    return canDelete(element) && element.isValidParent(element.getParent());
}

void moveElement(CProElement& element)
{
    Choice choice{Format("\"%s\" verschieben nach"_tr, elementLabel(element).simplified())};
    for (const CProElement* root : getAktProjekt()->children())
        collectTargets(choice.items, *root, element);
    if (choice.items.empty()) {
        showMessage("Es gibt keinen anderen Platz für dieses Element."_tr);
        return;
    }
    // value(0) also copes with an empty answer. An answer that leads to no element ends the
    // command below without a change.
    CProElement* target = findElementById(toInt(user().choose(choice).value(0)));
    // Has to be read before verschiebeElement gives the element its new parent.
    CProElement* former = element.getParent();
    if (!target || !verschiebeElement(&element, target))
        return;
    // One parent loses a child and the other gains one, so the data above both have to hear of it.
    for (CProElement* parent : {former, target}) {
        if (!parent->isRemoved())
            markChanged(*parent);
    }
    gotoElement({0, element.getId()});
}

bool canDuplicate(const CProElement& element)
{
    // Circuits come into the plant only with their zones.
    return canMove(element) && !element.isBelow(getAktProjekt()->getAnlagenWurzel());
}

CProElement* duplicateElement(CProElement& element)
{
    CProElement* copy = kopiereElement(&element, element.getParent());
    if (copy)
        markChanged(*copy->getParent());
    return copy;
}

bool isDesignActive(const CProElement& element, int modul)
{
    return std::ranges::any_of(element.getElexListe(), [modul](const auto& data) { return data->isActive(modul); });
}

bool canActivate(const CProElement& element)
{
    // Relies on the order of the ElementTyp numbers: the levels that hold rooms must be numbered
    // below Raum, and everything inside a room above it.
    return element.getTyp() <= ElementTyp::Raum;
}

void askActivation(CProElement& element, int modul)
{
    CProElement& owner = buildingForProject(element);
    const CString caseName = getRegistry().findModulEintrag(modul)->kurzTitel;
    const CProElex* data = owner.getElexByModul(modul);
    CString question = data ? data->getActivationQuestion() : CString();
    // The general question is used when the element has no data for this module, or when the data
    // have no question of their own.
    if (question.isEmpty())
        question = Format("Möchten Sie die %s für \"%s\" aktivieren oder deaktivieren?"_tr, caseName,
                          elementLabel(element).simplified());
    const int answer = advMessageBox(question, "Aktivieren;Deaktivieren;Abbrechen"_tr, caseName);
    // Cancelling leaves everything as it is. Of the other answers, Ja switches on and the
    // remaining one switches off.
    if (answer != Antwort::Abbrechen)
        setAuslegungAktiv(&owner, modul, answer == Antwort::Ja);
}

void switchDesignCase(int modul, bool on)
{
    CHtProjekt& project = *getAktProjekt();
    const auto takesPart = [modul](const CProElement* room) { return isDesignActive(*room, modul); };
    // If even one room already takes part, the user's selection is kept. Otherwise the whole
    // building is activated, which also happens in a project without rooms. Switching off does not
    // pass through here.
    if (on && std::ranges::none_of(project.descendants(ElementTyp::Raum), takesPart))
        setAuslegungAktiv(project.getGebaeude(), modul, true);
    project.setModulAktiv(modul, on);
    project.setModified();
    updateAllViews();
}

void markChanged(CProElement& element)
{
    for (const auto& data : element.getElexListe())
        data->setModified();
    // Starts at the element itself and follows the real parents, hidden levels included. Data
    // above the element are notified but not marked modified; the views are refreshed last, after
    // all data have been told.
    for (const CProElement* above = &element; above; above = above->getParent()) {
        for (const auto& data : above->getElexListe())
            data->onHostChange();
    }
    element.setModified(getAktModulId());
    element.notifyChanged();
    getAktProjekt()->setModified();
    updateAllViews();
}
