// What the module does when a project is opened and when a design case is switched on.

#include "circuits/editing/Optimierung.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "model/catalogue/FkhQds.h"
#include "model/catalogue/SystemErzeugung.h"
#include "ombrell/DatensatzManager.h"
#include "pendrix/Translation.h"

#include <QGuiApplication>

#include <utility>

namespace {

bool sindStrgUndUmschaltGedrueckt()
{
    const Qt::KeyboardModifiers beide = Qt::ControlModifier | Qt::ShiftModifier;
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           (QGuiApplication::keyboardModifiers() & beide) == beide;
}

} // namespace

void CSolvantoApp::ResetModule()
{
    alteDatenGefunden = false;
    projektZubehoer.reset();
    resetSystemImporte();
    if (sindStrgUndUmschaltGedrueckt()) {
        CDatensatzManager::getInstance()->reloadKategorien("FLH:FLK");
        LoadSystemCatalogue(true);
    }
}

void CSolvantoApp::LoadSystemCatalogue(bool force)
{
    ladeSystemDatensaetze(force);
}

void CSolvantoApp::ActivateModule(int modul, bool active)
{
    if (!active)
        return;
    const bool kuehlung = modul == Modul::Kuehlen;
    if (std::exchange(m_ersteAktivierung[kuehlung], false))
        LoadSystemCatalogue(false);
    if (const CHtProjekt* projekt = getAktProjekt(); !projekt->isLoading())
        optimiereAlleRaeume(projekt->getGebaeude(), OptimierungsModus::Spreizung, kuehlung);
}

void CSolvantoApp::OnProjectLoaded()
{
    CProElement* bauteile = getAktProjekt()->getBauteilTabelle();
    if (!bauteile->findNextChild(ElementTyp::FkhBauteilGruppe))
        if (CProElement* gruppe = bauteile->createChild(ElementTyp::FkhBauteilGruppe))
            gruppe->setBezeichnung("Systembauteile Flächentemperierung"_tr);
}
