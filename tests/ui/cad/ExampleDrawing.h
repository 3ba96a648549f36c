#pragma once

#include "cad/StandInCad.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/CadKeys.h"
#include "koravel/elements/Raum.h"

#include <QTemporaryDir>

class ScriptedUser;

/// The part of a fixture that is connected to a copy of the example drawing.
class ExampleDrawing
{
protected:
    explicit ExampleDrawing(ScriptedUser& user);

    /// Connects anew, which reads the file.
    void connectAs(CadKind kind);
    CString path() const { return m_folder.filePath("haus.drawing"); }

    /// Runs the synchronisation, which also looks for objects that are new in the drawing.
    void synchronise();
    /// Takes the drawing over, gives each room a heating load, calculates, and writes the results back.
    void importAndCalculate();

    /// An object of the drawing, to read or to change. Throws when there is none.
    DrawingObject& drawn(const CString& handle) const;
    DrawingObject& drawn(const CProElement* element) const { return drawn(getElementCADKey(element)); }
    /// The handles of the objects of a type.
    QStringList handles(const CString& type) const;
    /// Erases everything but the rooms.
    void clearPlant();
    /// Answers the next question of the drawing for a length.
    void typeLength(const CString& metres);

    // The elements of drawn objects, or null
    static Raum* room(const CString& handle) { return elementCast<Raum>(findElementByCADKey(handle, CadSlot::Raum)); }
    static CElexFKHRaumbauteil* area(const CString& handle);
    static CKreisZone* zone(const CString& handle) { return elementCast<CKreisZone>(findElementByCADKey(handle)); }

    /// The keys of what the zone's water comes through, back to the manifold and its outlet: "43 20/3". What is not
    /// drawn shows as "-".
    static CString supplyOf(const CKreisZone* zone);

private:
    ScriptedUser& m_user;
    QTemporaryDir m_folder;

protected:
    std::unique_ptr<CStandInCad> cad;
};
