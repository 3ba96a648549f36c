#pragma once

#include "frame/ElementTyp.h"
#include "koravel/Berechnung.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>

/// Registers the module afresh, with the host's switches as they are, and opens a new project on the sample data.
CHtProjekt* startModule();

/// A room with a manual heating load (W) in the first flat of the open project, or in the given one.
Raum* addRoom(const CString& name, double width = 5, double length = 4, double heatingLoad = 1000,
              CProElement* flat = nullptr);

/// The module, registered with no switch set; a new project; and a scripted user.
class ProjectTest : public testing::Test
{
protected:
    ProjectTest();
    ~ProjectTest() override;

    static CHtProjekt* projekt() { return getAktProjekt(); }
    static CProElement* geschoss() { return projekt()->findNextElement(ElementTyp::Geschoss); }
    static CProElement* wohnung() { return projekt()->findNextElement(ElementTyp::Wohnung); }
    static CProElement* strang() { return projekt()->findNextElement(ElementTyp::Strang); }
    static CProElement* regelung() { return projekt()->findNextElement(ElementTyp::Regelung); }

    /// Saves the project and reads it back, and expects that saving it again gives the same bytes. Ids stay good;
    /// pointers do not, except those passed here, which are set to the new elements.
    template <typename... Elements>
    static void saveAndReload(Elements*&... elements)
    {
        const std::vector<int> ids{elements->getId()...};
        reload();
        [[maybe_unused]] auto id = ids.begin();
        ((elements = findElementById<Elements>(*id++)), ...);
    }

    /// The texts of the check list.
    static QStringList checkMessages();

    ScriptedUser user;

private:
    static void reload();
};
