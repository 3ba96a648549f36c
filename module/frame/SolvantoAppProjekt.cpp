// What the module does when a project is opened and when a design case is switched on.

#include "circuits/editing/Optimierung.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexVerteiler.h"
#include "model/catalogue/FkhQds.h"
#include "model/catalogue/SystemErzeugung.h"
#include "model/legacy/OldHeizzone.h"
#include "ombrell/DatensatzManager.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QGuiApplication>

#include <utility>
#include <vector>

namespace {

bool sindStrgUndUmschaltGedrueckt()
{
    const Qt::KeyboardModifiers beide = Qt::ControlModifier | Qt::ShiftModifier;
    // The cast gives null when the running application has no user interface, and the keyboard is
    // then not queried. The comparison with both flags is needed because the masked value is
    // already non-zero with one key held.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           (QGuiApplication::queryKeyboardModifiers() & beide) == beide;
}

bool frageNachKonvertierung()
{
    return askYesNo(
        "Im Projekt wurden Daten der Fussbodenheizung entdeckt.\nSollen diese in Flächenheizungsdaten konvertiert werden?"_tr);
}

/// The older format knows manifolds only directly in a strand.
void uebernehmeAlteVerteiler()
{
    for (const CProElement* strang : getAktProjekt()->getAnlagenWurzel()->children())
        for (const CProElement* verteiler : strang->children(ElementTyp::Verteiler))
            if (CElexVerteiler* daten = CElexVerteiler::von(verteiler))
                daten->uebernehmeAltenArtikel();
}

} // namespace

void CSolvantoApp::ResetModule()
{
    // Drops what was noted for the former project, so that the next one is not asked about old
    // data it does not hold.
    alteDatenGefunden = false;
    projektZubehoer.reset();
    resetSystemImporte();
    // Holding Ctrl and Shift during a reset forces a fresh catalogue. The data sets are reloaded
    // first, since the systems are loaded from them.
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
    // The exchange returns the old flag and clears it, so each design case loads the catalogue
    // only on its first activation; index 0 is heating, 1 cooling.
    if (std::exchange(m_ersteAktivierung[kuehlung], false))
        LoadSystemCatalogue(false);
    // No rooms are optimised while a project is still loading, when its tree may be incomplete.
    if (const CHtProjekt* projekt = getAktProjekt(); !projekt->isLoading())
        optimiereAlleRaeume(projekt->getGebaeude(), OptimierungsModus::Spreizung, kuehlung);
}

void CSolvantoApp::OnProjectLoaded()
{
    CProElement* bauteile = getAktProjekt()->getBauteilTabelle();
    // Created only if missing, so a project that was saved with the group does not get a second
    // one.
    if (!bauteile->findNextChild(ElementTyp::FkhBauteilGruppe))
        if (CProElement* gruppe = bauteile->createChild(ElementTyp::FkhBauteilGruppe))
            gruppe->setBezeichnung("Systembauteile Flächentemperierung"_tr);

    // The question appears only if old data was found. If the user declines, the old data stays
    // unconverted.
    if (alteDatenGefunden && frageNachKonvertierung()) {
        uebernehmeAlteVerteiler();
        konvertiereFussbodenheizung();
    }
}

void CSolvantoApp::konvertiereFussbodenheizung()
{
    // Collected once, so that every stage below runs over the same rooms in the same order.
    std::vector<CElexFKHRaum*> raeume;
    for (const CProElement* raum : getAktProjekt()->getGebaeude()->descendants(ElementTyp::Raum))
        if (CElexFKHRaum* daten = CElexFKHRaum::von(raum))
            raeume.push_back(daten);

    // A zone may be fed through one in any other room, so each stage is finished for all rooms.
    for (CElexFKHRaum* raum : raeume)
        raum->konvertiereAlteAttribute();
    // The first pass takes the zones that are not fed through others, the second those that are;
    // by then the zones they depend on have been converted in all rooms.
    for (const bool ueberAndereZonen : {false, true})
        for (CElexFKHRaum* raum : raeume)
            raum->konvertiereAlteHeizzonen(ueberAndereZonen);
    // The old zones are dropped only after both passes, since a zone may refer to one in a room
    // handled earlier.
    for (CElexFKHRaum* raum : raeume)
        raum->alteHeizzonen.clear();
}
