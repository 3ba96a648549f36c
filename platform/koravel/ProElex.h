#pragma once

#include "framework/RuntimeClass.h"
#include "koravel/ElementTyp.h"
#include "koravel/ProNodeBase.h"

#include <QStringList>

#include <vector>

class CProElement;

/// The answers of CProElex::createChildElement.
enum class KindAnlage { Angelegt = 1, Fehlgeschlagen = 2, NichtBehandelt = 7 };

/// A module's data on a host element, found there under its storage key. The element owns it.
class CProElex : public CObject
{
public:
    const CString storageKey;
    const int modulCode;
    CProElement* owner = nullptr; ///< null only for a scratch object
    bool modified = false;        ///< set by setModified, cleared by the next calculation run

    CProElex(const CString& key, int modul);
    Q_DISABLE_COPY_MOVE(CProElex)

    /// Takes over one stored record; false when it is not this object's. The host keeps those as they are.
    virtual bool readAttribute(const CProAttribut& record) = 0;
    /// Null when there is nothing to store.
    virtual ProNodePtr saveToNode() = 0;
    /// Runs when the whole project has been read.
    virtual void afterLoad() {}
    /// Drops references to elements that are gone. Runs after loading and before each calculation run.
    virtual void checkReferences() {}
    /// Whether the object refers to this entry of the component table; see istBauteilVerwendet.
    virtual bool verwendetBauteil(int /*elementId*/) const { return false; }

    /// Answers a value of the owner by its WertId.
    virtual bool queryWert(int /*wertId*/, double& /*wert*/) const { return false; }
    virtual bool calculate(int /*phase*/) { return true; }
    /// True when the object took part.
    virtual bool addToMaterialList(CProElement* /*element*/) { return false; }
    virtual void getLabelLines(QStringList& /*lines*/) {}
    virtual void setModified() { modified = true; }
    /// The user has changed, with the host's own commands, the owner or something below it.
    virtual void onHostChange() {}

    /// Whether a design case is switched on for the owner. A new object is on for its own module code.
    bool isActive(int modul) const;
    void setActive(int modul, bool on);
    /// What the host asks before it switches the design on or off for the owner; empty for no question.
    virtual CString getActivationQuestion() const { return {}; }

    /// Lets the object create a child of its owner in place of the host's own "new" command.
    virtual KindAnlage createChildElement(CProElement*& /*created*/) { return KindAnlage::NichtBehandelt; }

private:
    friend class CProElement;

    std::vector<int> m_activeModules;
    CProNodeBase m_unclaimed;
};
