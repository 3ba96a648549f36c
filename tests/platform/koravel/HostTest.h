/*
 * Opens a new project for each test and afterwards removes the listener, the project and the
 * registered classes, so that nothing registered by one test reaches the next. Derived fixtures
 * register their classes in their constructors, when the project is already open.
 */
#pragma once

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "koravel/elements/Raum.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>

/// A new project in a host without any module.
class HostTest : public testing::Test
{
protected:
    HostTest() { newProjekt(); }

    ~HostTest() override
    {
        // Removed before the project closes, so a test's listener is not called during the
        // clean-up.
        setHostListener(nullptr);
        closeProjekt();
        clearRegistry();
    }

    static CProElement* first(int typ) { return getAktProjekt()->findNextElement(typ); }

    static Raum* addRoom(const CString& name, CProElement* flat = first(ElementTyp::Wohnung))
    {
        auto* room = flat->createChild<Raum>();
        room->setBezeichnung(name);
        return room;
    }

    static CString namesOf(const std::vector<CProElement*>& elements)
    {
        QStringList names;
        for (const CProElement* element : elements)
            names.append(element->getName());
        return names.join(' ');
    }

    static void read(const QByteArray& bytes)
    {
        CString error;
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(readProjekt(bytes, error)) << error.toStdString();
    }

    ScriptedUser user;
};
