#pragma once

// The keys that tie elements to the objects of the drawing. An empty key is no key, and a null element has none.

#include "pendrix/Text.h"

#include <QHash>

#include <array>
#include <vector>

class CProElement;

enum class CadSlot {
    Objekt = 0,  ///< the element's own drawing object
    Etikett = 1, ///< its label
    Raum = 1     ///< a room keeps its drawing object here
};

CString getElementCADKey(const CProElement* element, CadSlot slot = CadSlot::Objekt);
void saveElementCADKey(CProElement* element, const CString& key, CadSlot slot = CadSlot::Objekt);
void resetElementCADKey(CProElement* element, CadSlot slot = CadSlot::Objekt);
bool hatCADElement(const CProElement* element, CadSlot slot = CadSlot::Objekt);
/// Of several elements with the key, the one that got it first.
CProElement* findElementByCADKey(const CString& key, CadSlot slot = CadSlot::Objekt);

/// The second key of each slot. Saving the project copies the current object key there, and leaves the label's alone.
CString getElementLastSavedCADKey(const CProElement* element, CadSlot slot = CadSlot::Objekt);
void saveElementLastSavedCADKey(CProElement* element, const CString& key, CadSlot slot = CadSlot::Objekt);
void resetElementLastSavedCADKey(CProElement* element, CadSlot slot = CadSlot::Objekt);
bool hatGespeichertesCADElement(const CProElement* element, CadSlot slot = CadSlot::Objekt);

/// A project's elements by their current keys.
class CCadKeyIndex
{
public:
    static const CString& current(const CProElement& element, CadSlot slot);
    static const CString& lastSaved(const CProElement& element, CadSlot slot);
    static void setCurrent(CProElement& element, CadSlot slot, const CString& key);
    static void setLastSaved(CProElement& element, CadSlot slot, const CString& key);

    CProElement* find(const CString& key, CadSlot slot) const;
    void add(CProElement& element);
    void remove(CProElement& element);

private:
    void add(CProElement& element, CadSlot slot);
    void remove(CProElement& element, CadSlot slot);

    std::array<QHash<CString, std::vector<CProElement*>>, 2> m_elements;
};
