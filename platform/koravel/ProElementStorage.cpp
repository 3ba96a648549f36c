// Saving, reading and copying elements.

#include "koravel/HtProjekt.h"
#include "koravel/ProElement.h"
#include "koravel/Registry.h"

#include <algorithm>

namespace {

const CString kCadObjekt = "Cad2D";
const CString kCadEtikett = "Cad3D";

void writeCadKeys(CProNodeBase& node, const CProElement* element)
{
    // The object key that is saved is thereby the last saved one.
    if (hatCADElement(element, CadSlot::Objekt))
        node.write(kCadObjekt)(getElementCADKey(element, CadSlot::Objekt));
    // A label record is written even when only the last saved key is left. It holds both keys,
    // because for a label the two may differ.
    if (hatCADElement(element, CadSlot::Etikett) || hatGespeichertesCADElement(element, CadSlot::Etikett))
        node.write(kCadEtikett)(getElementCADKey(element, CadSlot::Etikett),
                                getElementLastSavedCADKey(element, CadSlot::Etikett));
}

void readCadKeys(const CProAttribut& record, CProElement* element, CadSlot slot)
{
    CString current;
    CProAttBase io = record.read();
    io(current);
    // An object record is written with a single key, which is also the last saved one, so that key
    // is the preset. A label starts with an empty one.
    CString lastSaved = slot == CadSlot::Objekt ? current : CString();
    io(lastSaved);
    saveElementCADKey(element, current, slot);
    saveElementLastSavedCADKey(element, lastSaved, slot);
}

} // namespace

CString CProElement::getStorageKey() const
{
    const CHtElementTypEntry* entry = getRegistry().findElementTyp(m_typ);
    return entry ? entry->storageKey : CString();
}

ProNodePtr CProElement::saveToNode()
{
    ProNodePtr node = makeNode(getStorageKey());
    // readIdentity reads these values in the same order. The id has to stay first, because
    // loadChild reads it alone before the rest.
    node->write(kIdentityRecord)(m_id, nummer, m_name, m_kurzbezeichnung, flags, verknuepfungsId);
    writeCadKeys(*node, this);

    for (const auto& elex : m_elex) {
        ProNodePtr data = elex->saveToNode();
        // What a newer version stored on an object that stores nothing itself is kept all the same.
        const bool hatFremdes = !elex->m_unclaimed.attribute.empty() || !elex->m_unclaimed.kinder.empty();
        if (!data && hatFremdes)
            data = makeNode();
        if (data)
            data->append(elex->m_unclaimed);
        // addKind skips null, so a data object with neither own nor unclaimed data leaves no node
        // behind.
        node->addKind(elex->storageKey, std::move(data));
    }
    for (const auto& child : m_children)
        node->addKind(child->getStorageKey(), child->saveToNode());
    node->append(unclaimed);
    return node;
}

// The records come first, so the element has its number, name and flags before anything below it
// is read. Data objects are asked before element types, so a key known to both goes to the data
// object. Both loaders leave a node untouched when they refuse it, which is why it can still be
// moved to `unclaimed` whole.
void CProElement::loadFromNode(CProNodeBase& node, LadeArt art)
{
    for (CProAttribut& record : node.attribute)
        if (!readAttributes(record, art))
            unclaimed.attribute.push_back(std::move(record));
    for (CProNodeBase& child : node.kinder)
        if (!loadDataObject(child) && !loadChild(child, art))
            unclaimed.kinder.push_back(std::move(child));
}

bool CProElement::loadDataObject(CProNodeBase& node)
{
    CProElex* elex = elexByKey(node.name);
    if (!elex)
        return false;
    for (CProAttribut& record : node.attribute)
        if (!elex->readAttribute(record))
            elex->m_unclaimed.attribute.push_back(std::move(record));
    elex->m_unclaimed.kinder.splice(elex->m_unclaimed.kinder.end(), node.kinder);
    return true;
}

bool CProElement::loadChild(CProNodeBase& node, LadeArt art)
{
    const CHtElementTypEntry* entry = getRegistry().findElementTyp(node.name);
    if (!entry)
        return false;

    // Attached without insertChild: reading must not set off what an insertion by the user does.
    std::unique_ptr<CProElement> created = entry->klasse->create<CProElement>();
    CProElement& child = *created;
    // Stays 0 for a copy, since the stored id still belongs to the source.
    int storedId = 0;
    if (const CProAttribut* identity = node.findAttribut(kIdentityRecord); identity && art == LadeArt::Projekt)
        identity->read()(storedId);
    // Enrolled and attached before its own data are read: readIdentity then finds it known to the
    // project and does not enrol it again, and the child can already look upwards.
    getAktProjekt()->enrol(child, storedId);
    attach(std::move(created), -1);
    child.loadFromNode(node, art);
    return true;
}

bool CProElement::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name == kIdentityRecord) {
        readIdentity(record, art);
        return true;
    }
    if (record.name != kCadObjekt && record.name != kCadEtikett)
        return false;
    if (art == LadeArt::Projekt)
        readCadKeys(record, this, record.name == kCadObjekt ? CadSlot::Objekt : CadSlot::Etikett);
    // Claimed for a copy too, though its keys are not read. A refusal would put the source's keys
    // into `unclaimed`, and the copy would save them as its own.
    return true;
}

void CProElement::readIdentity(const CProAttribut& record, LadeArt art)
{
    int id = 0;
    int link = 0;
    record.read()(id, nummer, m_name, m_kurzbezeichnung, flags, link);
    // A copy takes over number, names and flags; the stored id and link are dropped with the local
    // variables.
    if (art != LadeArt::Projekt)
        return;
    verknuepfungsId = link;
    // An element that a module keeps outside the tree can be found by its stored id as well.
    if (!m_projekt && id > 0 && !findElementById(id))
        getAktProjekt()->enrol(*this, id);
}

CProElement* CProElement::insertCopy(CProElement& source)
{
    CProElement* copy = createElement(source.m_typ);
    if (!copy)
        return nullptr;
    if (ProNodePtr node = source.saveToNode()) {
        // Drops the nodes of child elements; those of data objects and of unknown names stay and
        // are copied.
        node->kinder.remove_if([](const CProNodeBase& child) { return getRegistry().findElementTyp(child.name); });
        // Lent only for the reading, so that lookups upwards work. Cleared again because the copy
        // still belongs to the project, and insertChild takes it from there.
        copy->m_parent = this;
        copy->loadFromNode(*node, LadeArt::Kopie);
        copy->m_parent = nullptr;
    }
    // A number already taken is reset to 0, and insertChild then has initChild assign one. A copy
    // of number 3 among 1, 2 and 3 becomes 4; under a parent without a 3 it stays 3.
    const auto hasSameNumber = [&](const CProElement* sibling) { return sibling->nummer == copy->nummer; };
    if (std::ranges::any_of(children(copy->m_typ), hasSameNumber))
        copy->nummer = 0;

    copy->kopieLinkId = source.m_id;
    source.kopieLinkId = copy->m_id;
    return insertChild(copy);
}
