#pragma once

#include "cad/StandInCad.h"
#include "circuits/zones/KreisZone.h"
#include "module/support/ProjectTest.h"

#include <QTemporaryDir>

#include <functional>

/// A new project, connected to a copy of the example drawing.
class DrawingTest : public ProjectTest
{
protected:
    DrawingTest();

    /// Connects anew, which reads the file.
    void connectAs(CadKind kind);
    CString path() const { return m_folder.filePath("haus.drawing"); }

    /// Runs the synchronisation, which also looks for objects that are new in the drawing.
    void synchronise();
    /// Takes the drawing over, gives each room a heating load, calculates, and writes the results back.
    void importAndCalculate();

    /// An object of the drawing, to read or to change. Throws when there is none.
    DrawingObject& drawn(const CString& handle) const;

    // The elements of drawn objects, or null
    static Raum* room(const CString& handle) { return elementCast<Raum>(findElementByCADKey(handle, CadSlot::Raum)); }
    static CElexFKHRaumbauteil* area(const CString& handle);
    static CKreisZone* zone(const CString& handle) { return elementCast<CKreisZone>(findElementByCADKey(handle)); }

private:
    QTemporaryDir m_folder;

protected:
    std::unique_ptr<CStandInCad> cad;
};
