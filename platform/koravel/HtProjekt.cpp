/*
 * Keeps the project's elements findable by id, tracks changes and calculation runs, and reads and
 * writes the project's own record. An element enters the index through enrol and leaves it through
 * forget, which has to happen before its memory goes. While it has no parent, m_detached owns it,
 * until release hands it on or freeDetachedElements drops it. Stamps for the tree, the changes and
 * the runs let others find out what is stale by comparing numbers.
 */
#include "koravel/HtProjekt.h"

#include "koravel/Host.h"
#include "koravel/Registry.h"
#include "koravel/StListeManager.h"
#include "koravel/elements/VarTabelle.h"

#include <algorithm>

namespace {

const CString kProjektRecord = "Projekt";

} // namespace

CHtProjekt::CHtProjekt() : CProElement(ElementTyp::Projekt)
{
    noteTreeChange();
}

CHtProjekt::~CHtProjekt()
{
    // Members such as m_detached are destroyed after this body, and ~CProElement would then call
    // forget on a half-destroyed project. Without the pointer it leaves the project alone.
    for (const auto& entry : m_index)
        entry.second->m_projekt = nullptr;
}

CProElement* CHtProjekt::getBauteilTabelle() const
{
    return findNextElement(ElementTyp::BauteilTabelle);
}

CProElement* CHtProjekt::getBaustoffTabelle() const
{
    return findNextElement(ElementTyp::BaustoffTabelle);
}

CVarTabelle* CHtProjekt::getVarTabelle(QChar kennung) const
{
    const CProElement* katalog = getBauteilKatalog();
    const CProElement* variablen = katalog ? katalog->findNextChild(ElementTyp::Variablen) : nullptr;
    if (!variablen)
        return nullptr;
    for (CVarTabelle* tabelle : variablen->children<CVarTabelle>())
        if (tabelle->getKurzbezeichnung() == kennung)
            return tabelle;
    return nullptr;
}

void CHtProjekt::setMitWohnungen(bool an)
{
    mitWohnungen = an ? 1 : 0;
    for (CProElement* wohnung : descendants(ElementTyp::Wohnung))
        wohnung->flags = an ? wohnung->flags & ~ElementFlag::Verborgen : wohnung->flags | ElementFlag::Verborgen;
    updateProjektBaum();
}

void CHtProjekt::setBerechnet()
{
    // The counter is shared by all projects, which keeps run numbers distinct between them.
    // Copying the change count makes isBerechnet true until the next change: 7 equals 7, then 8
    // does not.
    static std::uint64_t laeufe = 0;
    m_berechnungsStand = m_aenderungsStand;
    m_berechnungsLauf = ++laeufe;
}

void CHtProjekt::setModified(bool modified)
{
    // Counts every call with true, even when the project is already modified, since each change
    // outdates the calculation. Clearing the mark leaves the count alone, so a calculated project
    // stays calculated.
    if (modified) {
        ++m_aenderungsStand;
        CStListeManager::setNeedToRecalc();
    }
    // std::exchange returns the former state, so the listener hears only of real flips.
    if (std::exchange(m_modified, modified) != modified)
        hostListener().onModifiedChanged();
}

void CHtProjekt::setModulAktiv(int modul, bool an)
{
    // Has to come before the set is altered, because isModulAktiv reads that set.
    if (an != isModulAktiv(modul))
        setModified();
    if (an)
        m_aktiveModule.insert(modul);
    else
        m_aktiveModule.erase(modul);

    // Runs even when the state stays the same. A module without a registry entry is still kept in
    // the set and saved with the project.
    if (CHtModuleEntry* entry = getRegistry().findModulEintrag(modul)) {
        entry->status = an ? CHtModuleEntry::kAktiv : 0;
        entry->owner->ActivateModule(modul, an);
    }
    updateAllViews();
}

void CHtProjekt::felder(CProAttBase io)
{
    // The fields are stored by position, so their order is the file format. Sets and string lists
    // pass through vectors because io handles those; when saving, the copies are simply dropped.
    int nextId = m_nextId;
    std::vector<int> module(m_aktiveModule.begin(), m_aktiveModule.end());
    std::vector<CString> keys(datensaetze.begin(), datensaetze.end());
    io(nextId, mitWohnungen, mitGebaeudeteil, normAussenTemperatur, erdreichTemperatur, zulaessigeUnterdeckung,
       zulaessigeUeberdeckung, module, keys, cadEinstellungen.etikettLayer, cadEinstellungen.etikettFarbe);
    io.list(raumVorlagen, [&io](CRaumVorlage& vorlage) { io(vorlage.name, vorlage.breite, vorlage.laenge); });
    if (!io.isReading())
        return;
    // Counting on from a damaged counter would give ids that make the next save unreadable.
    if (nextId < kHoechsteId)
        m_nextId = std::max(m_nextId, nextId);
    m_aktiveModule = {module.begin(), module.end()};
    datensaetze = QStringList(keys.begin(), keys.end());
}

ProNodePtr CHtProjekt::saveToNode()
{
    ProNodePtr node = CProElement::saveToNode();
    node->name = kProjektRecord;
    felder(node->write(kProjektRecord));
    return node;
}

bool CHtProjekt::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name != kProjektRecord)
        return CProElement::readAttributes(record, art);
    felder(record.read());
    return true;
}

CProElement* CHtProjekt::findElement(int id) const
{
    const auto found = m_index.find(id);
    return found == m_index.end() ? nullptr : found->second;
}

// Takes the wanted id if it is in range and free, otherwise the next one. With m_nextId at 12, a
// stored 40 is kept and moves the counter to 41; a second 40 becomes 41 and moves it to 42.
void CHtProjekt::enrol(CProElement& element, int wantedId)
{
    // Ids are never used again, so a stored id cannot come to mean another element.
    element.m_id = wantedId > 0 && wantedId <= kHoechsteId && !m_index.contains(wantedId) ? wantedId : m_nextId;
    // Only a doctored file uses the ids up. Beyond the highest, the project could be saved but not opened again.
    while (element.m_id > kHoechsteId || m_index.contains(element.m_id))
        --element.m_id;
    m_nextId = std::max(m_nextId, element.m_id + 1);
    element.m_projekt = this;
    m_index.emplace(element.m_id, &element);
    m_cadKeys.add(element);
    // Comes last, so that the data objects are made for an element that already has its id and
    // project.
    element.createDataObjects();
}

void CHtProjekt::forget(CProElement& element)
{
    // Lets destroy and the destructor both call this for the same element; the second call does
    // nothing.
    if (!element.m_projekt)
        return;
    m_cadKeys.remove(element);
    m_index.erase(element.m_id);
    element.m_projekt = nullptr;
}

CProElement* CHtProjekt::adopt(std::unique_ptr<CProElement> element)
{
    // Only a newcomer is enrolled; an element that already belongs to a project keeps its id.
    CProElement* adopted = element.get();
    if (!adopted->m_projekt)
        enrol(*adopted);
    keep(std::move(element));
    return adopted;
}

void CHtProjekt::keep(std::unique_ptr<CProElement> element)
{
    const CProElement* key = element.get();
    m_detached.emplace(key, std::move(element));
}

std::unique_ptr<CProElement> CHtProjekt::release(CProElement& element)
{
    // Takes the entry out without freeing the element. Null means that it was not among the
    // detached ones.
    auto entry = m_detached.extract(&element);
    return entry ? std::move(entry.mapped()) : nullptr;
}

void CHtProjekt::destroy(CProElement& element)
{
    // The whole branch is told first, while ids and links still work; only the second loop takes
    // them apart. The m_removed mark keeps onRemoved to one call per element.
    for (CProElement* doomed : element.branch())
        if (!std::exchange(doomed->m_removed, true))
            doomed->onRemoved();
    for (CProElement* doomed : element.branch()) {
        // The partner's link is cleared only if it points back here, so a partner that is now
        // paired with another element keeps its link.
        if (CProElement* linked = findElement(doomed->verknuepfungsId);
            linked && linked->verknuepfungsId == doomed->m_id)
            linked->verknuepfungsId = 0;
        forget(*doomed);
    }
    // The views must let go of the element before it is freed.
    updateProjektBaum();
    updateAllViews();
}

void CHtProjekt::freeDetachedElements()
{
    // Elements still enrolled call forget from their destructors. That touches the index and the
    // CAD keys but not m_detached, which is being emptied here.
    m_detached.clear();
}

void CHtProjekt::noteTreeChange()
{
    // One counter for all projects, so a stamp remembered from a closed project cannot match the
    // next one.
    static std::uint64_t changes = 0;
    m_baumStand = ++changes;
}

bool hasElementsOfType(int typ)
{
    return getAktProjekt() && getAktProjekt()->findNextElement(typ);
}

bool istBauteilVerwendet(const CProElement* bauteil)
{
    if (!bauteil)
        return false;
    for (const CProElement* element : getAktProjekt()->getGebaeude()->descendants())
        for (const auto& elex : element->getElexListe())
            if (elex->verwendetBauteil(bauteil->getId()))
                return true;
    return false;
}

void registerProjektDatensatz(const CString& key)
{
    CHtProjekt* projekt = getAktProjekt();
    // A key that is already known must not mark the project modified, as that would also outdate
    // its calculation.
    if (key.isEmpty() || projekt->datensaetze.contains(key))
        return;
    projekt->datensaetze.append(key);
    projekt->setModified();
}
