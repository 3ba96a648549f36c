/*
 * Manages the insulation case of a room component and the temperature on its far side. Until the
 * user enters a case, the component follows its neighbour's class with the first option. The case
 * supplies usual temperatures for heating and cooling, and an entered temperature takes precedence
 * over them. Text input is split into a case letter and an option number and then goes through
 * setDaemmung, which does the checking.
 */
#include "model/ElexFKHRaumbauteil.h"

#include "circuits/zones/RaumbauteilTexte.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/GemerkteAuswahl.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

struct Temperaturen
{
    double heizen;  ///< °C
    double kuehlen; ///< °C
};

Temperaturen getUeblicheTemperaturen(int daemmFall)
{
    // Only outside air and ground depend on the project, and only for heating; the cooling values
    // are constants. An unknown case gives zero for both.
    switch (daemmFall) {
    case DaemmFall::Keiner:
    case DaemmFall::Gleichartig:
        return {20, 24};
    case DaemmFall::NichtGleichartig:
        return {15, 26};
    case DaemmFall::Unbeheizt:
        return {6, 28};
    case DaemmFall::Aussenluft:
        return {getAktProjekt()->getNormAussenTemperatur(), 32};
    case DaemmFall::Erdreich:
        return {getAktProjekt()->getErdreichTemperatur(), 20};
    default:
        return {0, 0};
    }
}

/// Maps the letters of the insulation cases to those that the user reads and types.
const CDynContextMenu& daemmBuchstaben()
{
    // Built at the first call and then kept for the life of the process.
    static const CDynContextMenu menue(CElexFKHRaumbauteil::getDaemmungMenue());
    return menue;
}

} // namespace

double CElexFKHRaumbauteil::getTemperaturGegenseite(bool kuehlung) const
{
    if (isTemperaturGegenseiteVorgegeben(kuehlung))
        return getFallDaten(kuehlung).temperaturGegenseite.getValue();
    const Temperaturen ueblich = getUeblicheTemperaturen(daemmFall);
    return kuehlung ? ueblich.kuehlen : ueblich.heizen;
}

CString CElexFKHRaumbauteil::getTemperaturGegenseiteText(bool kuehlung) const
{
    if (isTemperaturGegenseiteVorgegeben(kuehlung))
        return getFallDaten(kuehlung).temperaturGegenseite.getText();
    return Format("%.1f", getTemperaturGegenseite(kuehlung));
}

void CElexFKHRaumbauteil::setTemperaturGegenseite(const CString& text, bool kuehlung)
{
    FallDatenRaumbauteil& fall = getFallDaten(kuehlung);
    // Empty text withdraws the entry but leaves the old number in its field. Text that setText
    // refuses changes nothing about the flag.
    if (text.isEmpty())
        fall.temperaturVorgegeben = false;
    else if (fall.temperaturGegenseite.setText(text))
        fall.temperaturVorgegeben = true;
}

CString CElexFKHRaumbauteil::getDaemmungMenue()
{
    return "@Daemmart-Kuerzel@|CMD|<g|g|gleichartige Nutzung><n|n|nicht gleichartige Nutzung><u|u|unbeheizter Raum><a|a|Außenluft><e|e|Erdreich>"_tr;
}

int CElexFKHRaumbauteil::getStandardDaemmFall() const
{
    const RaumBauteil* raumbauteil = getRaumbauteil();
    // Without a room component there is no neighbour to classify, so similar use is assumed.
    return raumbauteil ? getNachbarKlasse(raumbauteil->getNachbarArt()) : DaemmFall::Gleichartig;
}

void CElexFKHRaumbauteil::folgeNachbar()
{
    const int standard = getStandardDaemmFall();
    // An option number counts within the list of one case, so it starts again at 0 when the case
    // changes. A case entered by the user is left alone.
    if (!daemmungVorgegeben && daemmFall != standard) {
        daemmFall = standard;
        daemmOption = 0;
    }
}

CString CElexFKHRaumbauteil::getDaemmungText(bool uebersetzt) const
{
    if (!getBauteilElement())
        return {};
    // Options are stored from 0 and shown from 1. When the neighbour decides, its case is
    // formatted directly, so the text is right even before folgeNachbar has updated daemmFall.
    CString text = daemmungVorgegeben ? CBauteilElementFHK::formatDaemmFallKuerzel(daemmFall, daemmOption + 1, false)
                                      : CBauteilElementFHK::formatDaemmFallKuerzel(getStandardDaemmFall(), 1, false);
    // Only the leading letter is translated; the option number behind it stays.
    if (uebersetzt && !text.isEmpty())
        text.replace(0, 1, daemmBuchstaben().getTranslatedKeyWordFor(text.left(1)));
    return text;
}

bool CElexFKHRaumbauteil::setDaemmung(int typ, int option)
{
    CBauteilElementFHK* bauteil = getBauteilElement();
    // Everything is checked before the first assignment, so a refused choice leaves the component
    // as it was.
    if (!bauteil || std::ranges::count(DaemmFall::Alle, typ) == 0 || option < 0 ||
        option > bauteil->daemmung.getLetzteOption(typ))
        return false;

    // A case that differs from the neighbour's describes another far side, so temperatures entered
    // for heating and cooling no longer apply.
    if (typ != getStandardDaemmFall()) {
        fallDatenHeizen.temperaturVorgegeben = false;
        fallDatenKuehlen.temperaturVorgegeben = false;
        daemmungVorgegeben = true;
    } else if (option != daemmOption) {
        // Within the neighbour's own case, only a different option counts as an entry; otherwise
        // the flag keeps its state.
        daemmungVorgegeben = true;
    }
    daemmFall = typ;
    daemmOption = option;
    setGemerkteAuswahl(bauteil, typ, option);
    return true;
}

bool CElexFKHRaumbauteil::setDaemmungText(const CString& text, bool uebersetzt)
{
    if (text.isEmpty()) {
        // The first option of the neighbour's case is what is shown from now on, so it is what must be laid.
        daemmungVorgegeben = false;
        daemmFall = getStandardDaemmFall();
        daemmOption = 0;
        return true;
    }
    const CString buchstabe = uebersetzt ? daemmBuchstaben().getKeyForTranslatedKeyWord(text.left(1)) : text.left(1);
    int typ = DaemmFall::Keiner;
    // "u3" becomes case u with option 2. Numbers below one count as one, so "u0" selects option 0.
    // An unknown letter ends the chain before setDaemmung is called.
    return !buchstabe.isEmpty() && CBauteilElementFHK::parseDaemmFallKuerzel(buchstabe.front(), typ) &&
           setDaemmung(typ, std::max(toInt(text.mid(1)), 1) - 1);
}
