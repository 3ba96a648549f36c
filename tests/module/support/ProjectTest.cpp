/*
 * Gives each test a freshly registered module with an open project, and closes it again
 * afterwards. The host's global switches are cleared by the fixture and not by startModule, so a
 * caller can set switches before it calls startModule again.
 */
#include "module/support/ProjectTest.h"

#include "frame/SolvantoApp.h"
#include "koravel/Host.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"

CHtProjekt* startModule()
{
    // The old project closes while the classes registered for its elements still exist; the new
    // one opens once the module is registered again.
    closeProjekt();
    clearRegistry();
    setDatenVerzeichnis(sourcePath("data"));
    setAktModulId(Modul::Heizen);
    registerExtensionModule(*_TavrinHTFunc10());
    return newProjekt();
}

Raum* addRoom(const CString& name, double width, double length, double heatingLoad, CProElement* flat)
{
    auto* room = (flat ? flat : getAktProjekt()->findNextElement(ElementTyp::Wohnung))->createChild<Raum>();
    room->setBezeichnung(name);
    room->setMasse(width, length, width * length);
    // false selects the heating case, like kHeating.
    room->setLastManuell(heatingLoad, false);
    return room;
}

ProjectTest::ProjectTest()
{
    *getHtGlobalData() = {};
    startModule();
}

ProjectTest::~ProjectTest()
{
    closeProjekt();
    *getHtGlobalData() = {};
}

void ProjectTest::reload()
{
    const QByteArray saved = writeProjekt();
    CString error;
    ASSERT_TRUE(readProjekt(saved, error)) << error.toStdString();
    EXPECT_EQ(writeProjekt().toStdString(), saved.toStdString());
}

QStringList ProjectTest::checkMessages()
{
    QStringList texts;
    for (const CPruefMeldung& message : projekt()->pruefliste)
        texts.append(message.text);
    return texts;
}
