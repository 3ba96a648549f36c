#pragma once

#include "framework/RuntimeClass.h"
#include "koravel/ElementTyp.h"
#include "koravel/ProElex.h"
#include "koravel/ProNodeBase.h"
#include "koravel/WertId.h"

#include <QAnyStringView>

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class CHtProjekt;
class CProElement;

/// Why stored data are read.
enum class LadeArt {
    Kopie,  ///< the element keeps its own id and takes no link and no CAD keys
    Projekt ///< the element becomes the one that was saved
};

/// The element as a `T`, or null.
template <typename T>
T* elementCast(CProElement* element)
{
    if constexpr (std::is_same_v<T, CProElement>)
        return element;
    else
        return dynamic_cast<T*>(element);
}

/// A node of the project tree.
///
/// A parent owns its children. The project owns an element that has no parent (fresh from createElement, or taken out
/// with removeChild), and frees it when the current command ends, unless it has been inserted by then. So a pointer
/// stays good until the end of the command, even when its element is destroyed; what lasts longer keeps the id.
///
/// A search by type is exact, and ElementTyp::Alle takes every type. With a template argument, a search takes only
/// elements of that class or a derived one, and answers them as such.
class CProElement : public CObject
{
public:
    /// The record of every element: id, number, name, short designation, flags and link.
    static constexpr auto kIdentityRecord = "ProEl";

    int nummer = 0;
    unsigned flags = 0;        ///< see ElementFlag
    int verknuepfungsId = 0;   ///< the linked element; see verknuepfeMit
    int kopieLinkId = 0;       ///< only while the host copies: the source of a copy, the copy of a source
    bool druckMarke = true;    ///< the print lists take only marked elements
    int anzahlMeldungen = 0;   ///< check messages of this run, counted by whoever adds them
    bool pruefungOffen = true; ///< set by setModified, cleared by the element's own check

    /// Records and child nodes that nobody claimed when the element was read. They are saved again as they are.
    CProNodeBase unclaimed;

    explicit CProElement(int typ);
    ~CProElement() override;
    Q_DISABLE_COPY_MOVE(CProElement)

    int getTyp() const { return m_typ; }
    /// 0 for an element that the project does not know.
    int getId() const { return m_id; }
    /// Whether the element has been destroyed and only waits to be freed.
    bool isRemoved() const { return m_removed; }

    // Names and number

    const CString& getName() const { return m_name; }
    /// The name as the tree and the lists show it.
    virtual CString getTypName() const { return m_name; }
    /// Sets the name.
    virtual void setBezeichnung(const CString& name) { m_name = name; }
    /// The short designation ("FBH01"); the number text when there is none.
    virtual CString getBezeichnung() const;
    /// Sets the short designation. "$NR2" in it stands for the number in two digits.
    void setKurzbezeichnung(const CString& muster) { m_kurzbezeichnung = muster; }
    const CString& getKurzbezeichnung() const { return m_kurzbezeichnung; }
    /// The number as text.
    virtual CString getNummer() const;
    /// With a message, a number that a sibling of the same type holds is refused, and the message shown.
    bool setNummer(int neueNummer, const CString& meldungWennVergeben = {});
    /// The index in the host's tree images; -1 for the host's own image of the type.
    virtual int getBildIndex() const { return -1; }

    // Upwards

    CProElement* getParent() const { return m_parent; }
    /// Gives an element that is not in the tree a place to look upwards from. The parent does not know it.
    void setParent(CProElement* parent) { m_parent = parent; }
    /// The nearest element of the type above this one, or null.
    template <typename T = CProElement>
    T* getParentOfType(int typ) const
    {
        return elementCast<T>(parentOfType(typ));
    }
    template <typename T>
    T* getParentOfClass() const;
    bool isChildOf(const CProElement* candidate) const { return candidate && candidate == m_parent; }
    /// Whether the element lies anywhere below `ancestor`.
    bool isBelow(const CProElement* ancestor) const;

    // Downwards

    /// The direct children, and everything below in tree order, as of now: the tree may change during the loop.
    template <typename T = CProElement>
    std::vector<T*> children(int typ = ElementTyp::Alle) const
    {
        return only<T>(collect(typ, false));
    }
    template <typename T = CProElement>
    std::vector<T*> descendants(int typ = ElementTyp::Alle) const
    {
        return only<T>(collect(typ, true));
    }

    /// The element itself, then its descendants.
    std::vector<CProElement*> branch();

    /// The child after `previous`; the first one for null.
    template <typename T = CProElement>
    T* findNextChild(int typ = ElementTyp::Alle, const CProElement* previous = nullptr) const;
    /// The same over everything below, in tree order. Branches without the type are not entered.
    template <typename T = CProElement>
    T* findNextElement(int typ = ElementTyp::Alle, const CProElement* previous = nullptr) const;
    /// The first element anywhere below with that name or number.
    CProElement* findElementByName(int typ, const CString& name) const;
    CProElement* findElementByNummer(int gesuchteNummer, int typ) const;

    bool hasChildren() const { return !m_children.empty(); }
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null for an index out of range.
    CProElement* getChild(int index) const;
    /// From 0; -1 for an element that is no direct child.
    int getChildIndex(const CProElement* child) const;
    bool hatKind(const CProElement* child) const { return getChildIndex(child) >= 0; }

    // Changing the tree

    /// Inserts the child at the index (-1: last) and answers it, or null when it is refused. A null child means
    /// "create one". The child leaves a former parent by the base removal; one numbered 0 goes through initChild.
    virtual CProElement* insertChild(CProElement* child, int index = -1);
    /// Takes the child out; false when it is none.
    virtual bool removeChild(CProElement* child, bool destroy);
    /// Creates an element and appends it.
    CProElement* createChild(int typ);
    template <typename T>
    T* createChild();
    /// Appends a copy of `source` without its children, and sets the copy links of both.
    CProElement* insertCopy(CProElement& source);
    /// Prepares a future child: gives it the next free number of its type.
    virtual void initChild(CProElement* child);
    /// Numbers the children of the types named to resetNummerierung from 1, in child order.
    virtual void neunummerierung();
    /// Whether the user may move the element below the candidate. Insertion does not ask.
    virtual bool isValidParent(const CProElement* candidate) const;
    /// Runs on every element of a destroyed branch, while ids and links still resolve; not when a project is closed.
    /// What a removal does to other elements belongs here, and never in a destructor.
    virtual void onRemoved() {}
    /// Runs after the host has moved or copied the element, and on the component table's entries after loading.
    virtual void relink() {}
    /// Recomputes what follows from the stored data. Runs after loading.
    virtual void refreshState() {}

    // Links

    /// Links both elements with each other, and frees their former partners. Null only frees.
    void verknuepfeMit(CProElement* other);
    /// The linked element when it exists and has that type.
    template <typename T = CProElement>
    T* getVerknuepftesElement(int typ = ElementTyp::Alle) const
    {
        return elementCast<T>(linkedOfType(typ));
    }
    /// Its id, or 0.
    int getVerknuepftesElementId(int typ = ElementTyp::Alle) const;

    // Data objects

    template <typename T = CProElex>
    T* getElex(QAnyStringView storageKey) const
    {
        return dynamic_cast<T*>(elexByKey(storageKey));
    }
    CProElex* getElexByModul(int modul) const;
    const std::vector<std::unique_ptr<CProElex>>& getElexListe() const { return m_elex; }

    // Values, changes and calculation

    /// A value by its WertId. The base asks the data objects.
    virtual double getWert(int wertId, double fallback = 0) const;
    int getIntWert(int wertId, int fallback = 0) const;
    virtual bool setWert(int /*wertId*/, double /*wert*/) { return false; }

    /// Marks the element as in need of a check; `notify` also queues a refresh of the views. The hint names the case
    /// or the aspect that changed; the host recalculates everything, whatever it says.
    virtual void setModified(int hint, bool notify = false);
    /// What the tree shows of the element has changed.
    void notifyChanged();
    /// The element's share of a calculation phase. The base clears the message count in the first.
    virtual bool check(int phase);
    virtual bool addToMaterialList() { return false; }

    // Storage

    /// The name of the element's node in the project file. The base answers the key registered for the type.
    virtual CString getStorageKey() const;
    /// The element with its data objects and children. Null leaves it out of the file.
    virtual ProNodePtr saveToNode();
    /// Hands the records to readAttributes, then reads data objects and children. The node is used up.
    virtual void loadFromNode(CProNodeBase& node, LadeArt art);
    /// Takes over one stored record; false when it is not this element's.
    virtual bool readAttributes(const CProAttribut& record, LadeArt art);

protected:
    /// For the constructor of a class that refines another element class.
    void setTyp(int typ) { m_typ = typ; }

private:
    friend class CHtProjekt;
    friend class CCadKeyIndex;

    struct CadKeys
    {
        CString current;
        CString lastSaved;
    };

    template <typename T>
    static std::vector<T*> only(std::vector<CProElement*> elements);

    bool isOfType(int typ) const { return typ == ElementTyp::Alle || typ == m_typ; }
    bool mayContain(int typ) const;
    CProElement* parentOfType(int typ) const;
    CProElement* linkedOfType(int typ) const;
    CProElement* nextChild(int typ, const CProElement* previous) const;
    CProElement* nextElement(int typ, const CProElement* previous) const;
    std::vector<CProElement*> collect(int typ, bool deep) const;
    void collectInto(std::vector<CProElement*>& found, int typ, bool deep) const;
    CProElex* elexByKey(QAnyStringView storageKey) const;

    void attach(std::unique_ptr<CProElement> child, int index);
    std::unique_ptr<CProElement> detach(int index);
    void reindexFrom(std::size_t first);
    void createDataObjects();
    bool loadDataObject(CProNodeBase& node);
    bool loadChild(CProNodeBase& node, LadeArt art);
    void readIdentity(const CProAttribut& record, LadeArt art);

    int m_typ;
    int m_id = 0;
    bool m_removed = false;
    CString m_name;
    CString m_kurzbezeichnung;
    CHtProjekt* m_projekt = nullptr; ///< set while the project knows the element
    CProElement* m_parent = nullptr;
    int m_index = -1;               ///< the place among the parent's children
    std::uint64_t m_typesBelow = 0; ///< a bit for every type that has ever been below; types may share one
    std::vector<std::unique_ptr<CProElement>> m_children;
    std::vector<std::unique_ptr<CProElex>> m_elex;
    std::array<CadKeys, 2> m_cadKeys;
};

/// The element of the open project with that id; null when it is gone, or is no `T`.
CProElement* findElementById(int id);
template <typename T>
T* findElementById(int id)
{
    return elementCast<T>(findElementById(id));
}

/// Gives the open project a new element, which gets its id and its data objects at once.
CProElement* registerElement(std::unique_ptr<CProElement> element);

/// A new, registered element without a parent. Null for a type that has no registered class.
CProElement* createElement(int typ);
template <typename T>
T* createElement()
{
    return static_cast<T*>(registerElement(std::make_unique<T>()));
}

/// Has the element's parent remove and destroy it, or destroys one that has no parent.
void destroyElement(CProElement* element);

template <typename T>
T* CProElement::getParentOfClass() const
{
    for (CProElement* above = m_parent; above; above = above->m_parent)
        if (T* found = elementCast<T>(above))
            return found;
    return nullptr;
}

template <typename T>
T* CProElement::findNextChild(int typ, const CProElement* previous) const
{
    for (CProElement* next = nextChild(typ, previous); next; next = nextChild(typ, next))
        if (T* found = elementCast<T>(next))
            return found;
    return nullptr;
}

template <typename T>
T* CProElement::findNextElement(int typ, const CProElement* previous) const
{
    for (CProElement* next = nextElement(typ, previous); next; next = nextElement(typ, next))
        if (T* found = elementCast<T>(next))
            return found;
    return nullptr;
}

template <typename T>
T* CProElement::createChild()
{
    return static_cast<T*>(insertChild(createElement<T>()));
}

template <typename T>
std::vector<T*> CProElement::only(std::vector<CProElement*> elements)
{
    if constexpr (std::is_same_v<T, CProElement>) {
        return elements;
    } else {
        std::vector<T*> found;
        found.reserve(elements.size());
        for (CProElement* element : elements)
            if (T* match = dynamic_cast<T*>(element))
                found.push_back(match);
        return found;
    }
}
